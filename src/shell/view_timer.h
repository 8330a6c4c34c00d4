#pragma once

#include <functional>
#include <memory>

namespace brindle {

// A restartable single-shot timer of a piece of view state (hover delays, self-closing toasts).
class ViewTimer {
public:
    virtual ~ViewTimer() = default;

    // Runs the timeout once, `ms` from now; a pending run is replaced.
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// Where view state gets its timers. The program uses the event loop's timers; tests hand in
// timers they step by hand, so delays are checked without sleeping.
class ViewTimerFactory {
public:
    virtual ~ViewTimerFactory() = default;

    virtual std::unique_ptr<ViewTimer> create(std::function<void()> onTimeout) = 0;

    // Qt's event-loop timers.
    static ViewTimerFactory& system();
};

} // namespace brindle
