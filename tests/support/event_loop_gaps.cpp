#include "event_loop_gaps.h"

#include <QFile>
#include <algorithm>

namespace brindle::test {

EventLoopGaps::EventLoopGaps(int tickMs, QObject* parent) : QObject(parent)
{
    m_timer.setInterval(tickMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &EventLoopGaps::handleTick);
}

void EventLoopGaps::start()
{
    m_longestNs = 0;
    m_ticks = 0;
    m_clock.start();
    m_lastNs = 0;
    m_lastWaitNs = runQueueWaitNs();
    m_timer.start();
}

void EventLoopGaps::stop()
{
    m_timer.stop();
    noteGap();
}

void EventLoopGaps::handleTick()
{
    noteGap();
    ++m_ticks;
}

void EventLoopGaps::noteGap()
{
    const qint64 now = m_clock.nsecsElapsed();
    const qint64 wait = runQueueWaitNs();
    m_longestNs = std::max(m_longestNs, (now - m_lastNs) - std::max<qint64>(0, wait - m_lastWaitNs));
    m_lastNs = now;
    m_lastWaitNs = wait;
}

qint64 EventLoopGaps::runQueueWaitNs()
{
    // "<ns on the processor> <ns waiting on a run queue> <time slices>"
    QFile stats(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stats.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = stats.readAll().simplified().split(' ');
    return fields.size() >= 2 ? fields.at(1).toLongLong() : 0;
}

} // namespace brindle::test
