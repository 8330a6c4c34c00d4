#pragma once
// A memory gauge whose figures the test sets: no test can bring the machine short of memory.
#include "services/memory_gauge.h"

namespace brindle::test {

inline constexpr qint64 kGiBInKiB = 1024 * 1024;

class SetMemoryGauge : public MemoryGauge {
public:
    // Plenty to spare until the test says otherwise.
    std::optional<MemoryReading> reading = MemoryReading{16 * kGiBInKiB, 8 * kGiBInKiB};
    std::optional<MemoryReading> read() const override { return reading; }
};

} // namespace brindle::test
