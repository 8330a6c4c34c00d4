#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace brindle {

// The system's physical memory as the operating system reports it, in KiB.
struct MemoryReading {
    qint64 totalKib = 0;
    // What can still be handed out without swapping: free memory plus caches the kernel would drop.
    qint64 availableKib = 0;
};

// Reads the system's memory. The system's own gauge comes from systemMemoryGauge(); tests give
// one whose figures they set, since no test can bring the machine under pressure.
class MemoryGauge {
public:
    virtual ~MemoryGauge() = default;
    // Nothing where the system does not say.
    virtual std::optional<MemoryReading> read() const = 0;
};

// The text of Linux's /proc/meminfo read as MemTotal and MemAvailable; nothing when either is
// missing or unreadable.
std::optional<MemoryReading> parseMemInfo(QByteArrayView text);

// Linux: /proc/meminfo. Windows: GlobalMemoryStatusEx.
std::unique_ptr<MemoryGauge> systemMemoryGauge();

} // namespace brindle
