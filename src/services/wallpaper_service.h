#pragma once

#include <QCoroTask>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>

namespace brindle {

// One wallpaper of the catalogue: downloaded from the endpoint (localPath) or one of the
// program's own assets (assetPath).
struct WallpaperEntry {
    QString id;
    std::optional<QString> localPath;
    std::optional<QString> assetPath;

    // The downloaded picture, when it is on disk now.
    std::optional<QString> file() const;
    // What a view loads: the downloaded file, else the asset's resource, else an empty address.
    QUrl pictureUrl() const;

    bool operator==(const WallpaperEntry&) const = default;
};

// The wallpaper catalogue: brought up to date from the endpoint's manifest, with the pictures
// kept in the "wallpapers" folder of the application-support folder and recorded in the
// `wallpapers` table, so that a later run without a network still has them. When the manifest
// cannot be had, the last recorded catalogue stands in, and before there is one the wallpapers
// among the program's assets. It never reports a failure: every one ends in that fallback.
class WallpaperService : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kAutoPeriodMs = 30 * 60 * 1000;
    static constexpr int kManifestTimeoutMs = 8000;

    // `base` is the service endpoint (ServiceEndpoint::base() in the program); its scheme, host
    // and port serve the manifest and the pictures given by path.
    explicit WallpaperService(const QUrl& base, QObject* parent = nullptr);

    QUrl endpoint() const { return m_base; }
    // Where the downloaded pictures are kept; a sync creates it when missing.
    static QString wallpaperFolder();

    // One manifest request, the pictures it needs, then the new catalogue or the fallback.
    QCoro::Task<> ensureSynced();

    // What to show: the chosen wallpaper, or in automatic mode ("auto", empty, or an id that is
    // not in the catalogue) the one of the current half hour. None for an empty catalogue.
    std::optional<WallpaperEntry> current(const QString& selection) const;
    QList<WallpaperEntry> all() const { return m_catalogue; }

    // Whole 30-minute periods since the epoch (UTC) modulo count, by the injectable clock; the
    // automatic choice walks the catalogue in order, changing at every full and half hour.
    static int wallpaperIndexForNow(int count);
    // Milliseconds from `nowMs` to the next full or half hour, when the automatic choice changes.
    static qint64 msUntilNextPeriod(qint64 nowMs);

private:
    QCoro::Task<bool> syncFromManifest();
    // Fetches the picture; any failure is left for a later sync to retry.
    QCoro::Task<> keepPicture(QString url, QString localPath);
    void loadFallback();

    QUrl m_base;
    QNetworkAccessManager m_network;
    QList<WallpaperEntry> m_catalogue;
};

} // namespace brindle
