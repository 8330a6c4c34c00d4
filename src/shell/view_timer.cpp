#include "view_timer.h"

#include <QTimer>

namespace brindle {
namespace {

class EventLoopTimer final : public ViewTimer {
public:
    explicit EventLoopTimer(std::function<void()> onTimeout)
    {
        m_timer.setSingleShot(true);
        // Precise: the rail's delays are felt by the hand on the pointer.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(onTimeout));
    }

    void start(int ms) override { m_timer.start(ms); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class EventLoopTimerFactory final : public ViewTimerFactory {
public:
    std::unique_ptr<ViewTimer> create(std::function<void()> onTimeout) override
    {
        return std::make_unique<EventLoopTimer>(std::move(onTimeout));
    }
};

} // namespace

ViewTimerFactory& ViewTimerFactory::system()
{
    static EventLoopTimerFactory factory;
    return factory;
}

} // namespace brindle
