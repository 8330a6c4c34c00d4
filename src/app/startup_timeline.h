#pragma once

namespace brindle::startup_timeline {

// The moments of a start, for benchmarks: with --print-ready each becomes a line
// "brindle: at <ms since main> <phase>". Marks taken before the command line is read are kept
// and printed once printing is switched on; without it nothing is ever printed.
void begin();
void mark(const char* phase);
void setPrinting(bool printing);

} // namespace brindle::startup_timeline
