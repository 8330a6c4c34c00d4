#include "wallpaper_controllers.h"

#include "core/clock.h"
#include "text_setting_controller.h"

#include <QGuiApplication>
#include <QPointer>

namespace brindle {

WallpaperValue::WallpaperValue(WallpaperService* service, QObject* parent) : QObject(parent), m_service(service)
{
    refresh();
}

void WallpaperValue::refresh()
{
    if (m_refreshPending) {
        return;
    }
    m_refreshPending = true;
    scheduleComputation();
}

void WallpaperValue::release()
{
    if (!m_held) {
        return;
    }
    m_held = false;
    if (m_refreshPending) {
        scheduleComputation();
    }
}

void WallpaperValue::scheduleComputation()
{
    QTimer::singleShot(0, this, [this] {
        // Held since it was asked for, or already begun by an earlier turn: the release (or that
        // turn) takes care of it.
        if (m_held || !m_refreshPending) {
            return;
        }
        m_refreshPending = false;
        compute();
    });
}

QVariantMap WallpaperValue::toVariant(const WallpaperEntry& entry)
{
    return {{QStringLiteral("id"), entry.id}, {QStringLiteral("picture"), entry.pictureUrl().toString()}};
}

QCoro::Task<> WallpaperValue::compute()
{
    const quint64 generation = ++m_generation;
    const QPointer<WallpaperValue> self(this);
    bool synced = true;
    try {
        QCoro::Task<> syncing = m_service->ensureSynced();
        co_await std::move(syncing);
    } catch (...) {
        // The sync ends its own failures in a fallback; one that still escapes it (not a
        // standard exception) shows as a failed value rather than as loading for ever.
        synced = false;
    }
    if (!self || generation != m_generation) {
        co_return;
    }
    if (synced) {
        publish();
    }
    m_status = synced ? Status::Ready : Status::Failed;
    emit changed();
}

CurrentWallpaperController::CurrentWallpaperController(WallpaperService* service,
                                                       WallpaperSelectionController* selection, QObject* parent)
    : WallpaperValue(service, parent), m_selection(selection)
{
    connect(selection, &WallpaperSelectionController::stateChanged, this, &WallpaperValue::refresh);
    m_nextPeriod.setSingleShot(true);
    m_nextPeriod.setTimerType(Qt::PreciseTimer);
    connect(&m_nextPeriod, &QTimer::timeout, this, [this] {
        const std::optional<WallpaperEntry> before = m_entry;
        choose();
        if (m_entry != before) {
            emit changed();
        }
    });
}

void CurrentWallpaperController::publish() { choose(); }

// The automatic choice changes at the next full or half hour; a timer that fires a little early
// finds the same choice and waits out the rest.
void CurrentWallpaperController::choose()
{
    m_entry = service()->current(m_selection->state());
    if (m_entry) {
        m_nextPeriod.start(int(WallpaperService::msUntilNextPeriod(Clock::nowMs())));
    } else {
        m_nextPeriod.stop();
    }
}

WallpaperCatalogController::WallpaperCatalogController(WallpaperService* service, QObject* parent)
    : WallpaperValue(service, parent)
{
}

QVariantList WallpaperCatalogController::entriesList() const
{
    QVariantList list;
    for (const WallpaperEntry& entry : m_entries) {
        list.append(toVariant(entry));
    }
    return list;
}

WallpaperLifecycle::WallpaperLifecycle(QObject* parent) : QObject(parent)
{
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &WallpaperLifecycle::stateChanged);
    }
}

void WallpaperLifecycle::stateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive) {
        m_away = true;
        return;
    }
    if (m_away) {
        m_away = false;
        emit resumed();
    }
}

} // namespace brindle
