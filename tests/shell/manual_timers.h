#pragma once

#include "shell/view_timer.h"

#include <QList>

namespace brindle::test {

// Timers that only run when the test moves time forward, so delays are checked exactly and
// without sleeping. Timers fire in deadline order, each at its own moment.
class ManualTimers final : public ViewTimerFactory {
public:
    std::unique_ptr<ViewTimer> create(std::function<void()> onTimeout) override
    {
        return std::make_unique<Timer>(this, std::move(onTimeout));
    }

    qint64 now() const { return m_now; }

    void advance(qint64 ms)
    {
        const qint64 end = m_now + ms;
        while (Timer* next = nextDue(end)) {
            m_now = next->deadline;
            next->active = false;
            next->onTimeout();
        }
        m_now = end;
    }

private:
    struct Timer final : ViewTimer {
        Timer(ManualTimers* owner, std::function<void()> callback) : owner(owner), onTimeout(std::move(callback))
        {
            owner->m_timers.append(this);
        }
        ~Timer() override { owner->m_timers.removeOne(this); }

        void start(int ms) override
        {
            active = true;
            deadline = owner->m_now + ms;
        }
        void stop() override { active = false; }
        bool isActive() const override { return active; }

        ManualTimers* owner;
        std::function<void()> onTimeout;
        qint64 deadline = 0;
        bool active = false;
    };

    Timer* nextDue(qint64 end) const
    {
        Timer* next = nullptr;
        for (Timer* timer : m_timers) {
            if (timer->active && timer->deadline <= end && (!next || timer->deadline < next->deadline)) {
                next = timer;
            }
        }
        return next;
    }

    QList<Timer*> m_timers;
    qint64 m_now = 0;
};

} // namespace brindle::test
