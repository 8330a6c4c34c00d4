#include "sliced_incubation.h"

#include <QCoreApplication>

namespace brindle {
namespace {

// A slice is short enough that a task of the web engine arriving during it is barely held up.
constexpr int kSliceMs = 4;
// How long the thread must go without an event before the next slice. The engine's chain of tasks
// runs a task every few hundredths of a millisecond while it is busy, and then waits on its other
// threads.
constexpr int kQuietMs = 1;
// A thread that is never quiet for that long (a stream of events) still lets the build go on.
constexpr int kLongestPauseMs = 8;

} // namespace

SlicedIncubationController::SlicedIncubationController(QObject* parent) : QObject(parent), m_quiet(this)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    // A coarse timer may fire early by a few percent; the quiet moment is what tells the build
    // that the engine's tasks have run.
    m_quiet.setTimerType(Qt::PreciseTimer);
    connect(&m_quiet, &QTimer::timeout, this, &SlicedIncubationController::incubateSlice);
}

// Taken off the application before the members go: the timer's own destruction sends this object
// an event, and the filter would look at the half-destroyed timer.
SlicedIncubationController::~SlicedIncubationController() { stopWatching(); }

void SlicedIncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0 && !m_quiet.isActive()) {
        pause();
    }
}

// Watches this thread's events only during a pause: each one puts the next slice off until the
// thread has been quiet again.
bool SlicedIncubationController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_quiet && m_quiet.isActive() && m_pausedFor.elapsed() < kLongestPauseMs) {
        m_quiet.start();
    }
    return QObject::eventFilter(watched, event);
}

void SlicedIncubationController::pause()
{
    if (auto* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
    m_pausedFor.start();
    m_quiet.start();
}

void SlicedIncubationController::stopWatching()
{
    if (auto* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

void SlicedIncubationController::incubateSlice()
{
    stopWatching();
    incubateFor(kSliceMs);
    if (incubatingObjectCount() > 0) {
        pause();
    }
}

} // namespace brindle
