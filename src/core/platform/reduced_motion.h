#pragma once

namespace brindle {

// Whether the user asked the system for fewer animations. BRINDLE_REDUCE_MOTION=1 forces it on
// (and =0 off) for platforms that do not report it.
bool systemPrefersReducedMotion();

} // namespace brindle
