#pragma once

#include "memory_gauge.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>

namespace brindle {

// Memory is short when the available part falls below a tenth of the total, and at most 1 GiB:
// on a small machine a tenth still leaves the system room to work, on a large one 1 GiB is room
// enough for a few pages to load again. Once short, it stays short until the available part is
// back above one and a half times that line, so that a figure hovering at the line does not
// free and rebuild pages in turn.
qint64 memoryPressureLineKib(qint64 totalKib);
bool memoryUnderPressure(const MemoryReading& reading, bool wasUnderPressure);

// Reads the gauge every kInterval (and when asked) and says when memory becomes short and when
// it is no longer so. Where the gauge has no figures, memory never counts as short.
class MemoryPressureWatcher : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kInterval{10};

    // `gauge` is the caller's and outlives the watcher.
    explicit MemoryPressureWatcher(const MemoryGauge& gauge, QObject* parent = nullptr);
    explicit MemoryPressureWatcher(std::unique_ptr<MemoryGauge> ownGauge, QObject* parent = nullptr);

    bool underPressure() const { return m_underPressure; }
    // Reads the gauge now.
    void check();

signals:
    void underPressureChanged(bool underPressure);

private:
    std::unique_ptr<MemoryGauge> m_ownGauge;
    const MemoryGauge& m_gauge;
    QTimer m_timer;
    bool m_underPressure = false;
};

} // namespace brindle
