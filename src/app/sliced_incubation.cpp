#include "sliced_incubation.h"

namespace brindle {
namespace {

// A slice is short enough that a task of the web engine arriving during it is barely held up.
constexpr int kSliceMs = 4;
// The pause after each slice: long enough for the engine's chain of tasks to run through
// (measured: with pauses of 3 ms or less it often still advanced one task per slice), short enough
// that building the chrome takes at most about twice its own time.
constexpr int kPauseMs = 4;

} // namespace

SlicedIncubationController::SlicedIncubationController(QObject* parent) : QObject(parent), m_nextSlice(this)
{
    m_nextSlice.setSingleShot(true);
    m_nextSlice.setInterval(kPauseMs);
    // A coarse timer may fire early by a few percent; the pause is what the engine's tasks need.
    m_nextSlice.setTimerType(Qt::PreciseTimer);
    connect(&m_nextSlice, &QTimer::timeout, this, &SlicedIncubationController::incubateSlice);
}

void SlicedIncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0 && !m_nextSlice.isActive()) {
        m_nextSlice.start();
    }
}

void SlicedIncubationController::incubateSlice()
{
    incubateFor(kSliceMs);
    if (incubatingObjectCount() > 0) {
        m_nextSlice.start();
    }
}

} // namespace brindle
