#pragma once

#include <QtGlobal>
#include <functional>

namespace brindle {

// The one source of "now" (milliseconds since the Unix epoch), replaceable so that tests of
// sleep passes, throttles and time-outs never sleep.
class Clock {
public:
    static qint64 nowMs();

    // Replaces the wall clock until reset() is called.
    static void set(std::function<qint64()> source);
    static void reset();
};

} // namespace brindle
