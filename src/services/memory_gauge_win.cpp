// The Windows side: the physical memory figures of GlobalMemoryStatusEx, whose "available" also
// counts the standby list the system would hand out.
#include "memory_gauge.h"

#include <windows.h>

namespace brindle {
namespace {

class GlobalMemoryStatusGauge : public MemoryGauge {
public:
    std::optional<MemoryReading> read() const override
    {
        MEMORYSTATUSEX status{};
        status.dwLength = sizeof(status);
        if (!GlobalMemoryStatusEx(&status)) {
            return std::nullopt;
        }
        return MemoryReading{qint64(status.ullTotalPhys / 1024), qint64(status.ullAvailPhys / 1024)};
    }
};

} // namespace

std::unique_ptr<MemoryGauge> systemMemoryGauge() { return std::make_unique<GlobalMemoryStatusGauge>(); }

} // namespace brindle
