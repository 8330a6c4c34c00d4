#include "clock.h"

#include <chrono>

namespace brindle {
namespace {

qint64 wallClockMs()
{
    // Microseconds divided by 1000 with the remainder dropped, as the stored times expect.
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    return micros.count() / 1000;
}

std::function<qint64()>& source()
{
    static std::function<qint64()> current = wallClockMs;
    return current;
}

} // namespace

qint64 Clock::nowMs() { return source()(); }

void Clock::set(std::function<qint64()> newSource) { source() = std::move(newSource); }

void Clock::reset() { source() = wallClockMs; }

} // namespace brindle
