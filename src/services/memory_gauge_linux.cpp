// The Linux side: the kernel's own estimate of available memory (MemAvailable, which counts the
// caches it would drop), read afresh from /proc/meminfo on every reading.
#include "memory_gauge.h"

#include <QFile>

namespace brindle {
namespace {

class ProcMemInfoGauge : public MemoryGauge {
public:
    std::optional<MemoryReading> read() const override
    {
        QFile file(QStringLiteral("/proc/meminfo"));
        // A file of the proc filesystem reports no size: read it whole in one go.
        if (!file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        return parseMemInfo(file.readAll());
    }
};

} // namespace

std::unique_ptr<MemoryGauge> systemMemoryGauge() { return std::make_unique<ProcMemInfoGauge>(); }

} // namespace brindle
