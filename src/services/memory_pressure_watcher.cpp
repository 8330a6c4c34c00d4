/*
 * Polls a gauge by timer and signals only a change of verdict, feeding the last verdict back into
 * the next test.
 */
#include "memory_pressure_watcher.h"

#include <algorithm>

namespace brindle {
namespace {

constexpr qint64 kLongestLineKib = 1024 * 1024;

} // namespace

qint64 memoryPressureLineKib(qint64 totalKib) { return std::min(totalKib / 10, kLongestLineKib); }

bool memoryUnderPressure(const MemoryReading& reading, bool wasUnderPressure)
{
    const qint64 line = memoryPressureLineKib(reading.totalKib);
    // With 16 GiB the line is 1048576 KiB: a shortage begins below it and ends only above 1572864.
    return wasUnderPressure ? reading.availableKib <= line + line / 2 : reading.availableKib < line;
}

MemoryPressureWatcher::MemoryPressureWatcher(const MemoryGauge& gauge, QObject* parent)
    : QObject(parent), m_gauge(gauge), m_timer(this)
{
    m_timer.setInterval(kInterval);
    connect(&m_timer, &QTimer::timeout, this, &MemoryPressureWatcher::check);
    m_timer.start();
}

MemoryPressureWatcher::MemoryPressureWatcher(std::unique_ptr<MemoryGauge> ownGauge, QObject* parent)
    : MemoryPressureWatcher(*ownGauge, parent)
{
    // m_gauge already refers to the heap object, which moving the pointer leaves in place.
    m_ownGauge = std::move(ownGauge);
}

void MemoryPressureWatcher::check()
{
    const std::optional<MemoryReading> reading = m_gauge.read();
    // A failed reading counts as enough memory, and so ends a shortage.
    const bool under = reading && memoryUnderPressure(*reading, m_underPressure);
    if (under != m_underPressure) {
        m_underPressure = under;
        emit underPressureChanged(under);
    }
}

} // namespace brindle
