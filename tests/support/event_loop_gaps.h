#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace brindle::test {

// Watches how long the event loop of the calling thread goes without turning, through a short
// repeating timer. A gap counts only the time this thread was running or blocked: the time it
// sat ready on the processor's run queue while other processes ran (a loaded machine, not our
// code) is left out where the system reports it (Linux), so a busy CI host cannot fail a check
// of what the program itself does.
class EventLoopGaps : public QObject {
    Q_OBJECT

public:
    explicit EventLoopGaps(int tickMs = 2, QObject* parent = nullptr);

    void start();
    // Ends the watch; the time since the last tick counts as a gap too.
    void stop();

    qint64 longestMs() const { return m_longestNs / 1'000'000; }
    int ticks() const { return m_ticks; }

private:
    void handleTick();
    // Ends the gap running since the last tick.
    void noteGap();
    // The nanoseconds this thread has spent waiting to run since it started; 0 where unknown.
    static qint64 runQueueWaitNs();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_lastWaitNs = 0;
    qint64 m_longestNs = 0;
    int m_ticks = 0;
};

} // namespace brindle::test
