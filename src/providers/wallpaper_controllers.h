#pragma once

#include "services/wallpaper_service.h"

#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

namespace brindle {

class WallpaperSelectionController;

// A value computed after a wallpaper sync. It is loading until the first computation ends; a
// refresh computes it again while the previous value stays on screen, and requests made in one
// turn of the event loop share one computation. A computation overtaken by a newer one is
// dropped.
class WallpaperValue : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)

public:
    bool loading() const { return m_status == Status::Loading; }
    bool failed() const { return m_status == Status::Failed; }

    // Discards the value: a new sync, then a new value.
    Q_INVOKABLE void refresh();
    // While held, no computation begins (the value stays as it is); one asked for meanwhile,
    // the first one included, begins on release.
    void hold() { m_held = true; }
    void release();

    // The form QML binds to: {id, picture}, picture being the address of the downloaded file,
    // else of the asset, else empty.
    static QVariantMap toVariant(const WallpaperEntry& entry);

signals:
    void changed();

protected:
    WallpaperValue(WallpaperService* service, QObject* parent);

    WallpaperService* service() const { return m_service; }
    // Takes the value from the service once it has synced.
    virtual void publish() = 0;

private:
    enum class Status { Loading, Ready, Failed };

    void scheduleComputation();
    QCoro::Task<> compute();

    WallpaperService* m_service;
    Status m_status = Status::Loading;
    quint64 m_generation = 0;
    bool m_refreshPending = false;
    bool m_held = false;
};

// The wallpaper to show now (currentWallpaperProvider): computed again when the selection
// changes, and looked at again at every full and half hour of UTC, when the automatic choice
// moves on.
class CurrentWallpaperController : public brindle::WallpaperValue {
    Q_OBJECT
    // Empty while there is none (an empty catalogue, or not known yet).
    Q_PROPERTY(QVariantMap entry READ entryMap NOTIFY changed)

public:
    CurrentWallpaperController(WallpaperService* service, WallpaperSelectionController* selection,
                               QObject* parent = nullptr);

    std::optional<WallpaperEntry> entry() const { return m_entry; }
    QVariantMap entryMap() const { return m_entry ? toVariant(*m_entry) : QVariantMap(); }

protected:
    void publish() override;

private:
    void choose();

    WallpaperSelectionController* m_selection;
    std::optional<WallpaperEntry> m_entry;
    QTimer m_nextPeriod;
};

// Every wallpaper to choose from (wallpaperCatalogProvider), in catalogue order.
class WallpaperCatalogController : public brindle::WallpaperValue {
    Q_OBJECT
    Q_PROPERTY(QVariantList entries READ entriesList NOTIFY changed)
    // The wallpaper endpoint's host, named where the catalogue is still empty.
    Q_PROPERTY(QString endpointHost READ endpointHost CONSTANT)

public:
    explicit WallpaperCatalogController(WallpaperService* service, QObject* parent = nullptr);

    QList<WallpaperEntry> entries() const { return m_entries; }
    QVariantList entriesList() const;
    QString endpointHost() const { return service()->endpoint().host(); }

protected:
    void publish() override { m_entries = service()->all(); }

private:
    QList<WallpaperEntry> m_entries;
};

// Tells when the application comes back to the foreground (active again after having been
// inactive, hidden or suspended); the wallpaper values then compute again, with a new sync and
// a new automatic choice. Without a GUI application it never does.
class WallpaperLifecycle : public QObject {
    Q_OBJECT

public:
    explicit WallpaperLifecycle(QObject* parent = nullptr);

signals:
    void resumed();

private:
    void stateChanged(Qt::ApplicationState state);

    bool m_away = false;
};

} // namespace brindle
