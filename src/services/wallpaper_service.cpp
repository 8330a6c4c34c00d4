#include "wallpaper_service.h"

#include "capped_fetch.h"
#include "core/clock.h"
#include "core/errors.h"
#include "core/js_text.h"
#include "core/local_db.h"
#include "core/paths.h"
#include "core/service_endpoint.h"
#include "wallpaper_manifest.h"

#include <QCoroNetworkReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>

namespace brindle {
namespace {

const QString kManifestPath = QStringLiteral("/wallpapers/manifest.json");
const QString kAssetManifest = QStringLiteral(":/assets/wallpapers/manifest.json");
// Far above any real wallpaper; a larger answer is not a picture worth the disk space.
constexpr qint64 kLargestPictureBytes = 64 * 1024 * 1024;

qint64 floorDiv(qint64 value, qint64 divisor)
{
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

bool answeredWhole(const QNetworkReply& reply)
{
    return reply.error() == QNetworkReply::NoError &&
           reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

std::optional<QString> recordedDigest(const QString& id)
{
    SQLite::Statement query(LocalDb::db(), "SELECT sha256 FROM wallpapers WHERE id = ?");
    query.bind(1, id.toStdString());
    if (!query.executeStep() || query.getColumn(0).isNull()) {
        return std::nullopt;
    }
    return QString::fromStdString(query.getColumn(0).getString());
}

// A picture already on disk is fetched again only when the manifest marks a version other than
// the one recorded with it; without a mark it is kept as it is.
bool needsFetch(const WallpaperManifestItem& item, const QString& localPath)
{
    if (!QFileInfo(localPath).isFile()) {
        return true;
    }
    return item.sha256 && recordedDigest(item.id) != item.sha256;
}

void record(const WallpaperManifestItem& item, const QString& localPath)
{
    SQLite::Statement insert(LocalDb::db(),
                             "INSERT OR REPLACE INTO wallpapers (id, url, local_path, sha256, sort_order) "
                             "VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, item.id.toStdString());
    insert.bind(2, item.url.toStdString());
    insert.bind(3, localPath.toStdString());
    if (item.sha256) {
        insert.bind(4, item.sha256->toStdString());
    } else {
        insert.bind(4);
    }
    insert.bind(5, item.sortOrder);
    insert.exec();
}

QList<WallpaperEntry> recordedCatalogue()
{
    QList<WallpaperEntry> catalogue;
    SQLite::Statement rows(LocalDb::db(), "SELECT id, local_path FROM wallpapers ORDER BY sort_order ASC");
    while (rows.executeStep()) {
        WallpaperEntry entry{QString::fromStdString(rows.getColumn(0).getString()), std::nullopt, std::nullopt};
        if (!rows.getColumn(1).isNull()) {
            entry.localPath = QString::fromStdString(rows.getColumn(1).getString());
        }
        catalogue.append(entry);
    }
    return catalogue;
}

QList<WallpaperEntry> bundledCatalogue()
{
    QList<WallpaperEntry> catalogue;
    QFile manifest(kAssetManifest);
    if (manifest.open(QIODevice::ReadOnly)) {
        for (const BundledWallpaper& bundled : parseBundledWallpapers(manifest.readAll())) {
            catalogue.append({bundled.id, std::nullopt, bundled.assetPath});
        }
    }
    return catalogue;
}

// Streams a picture's answer into a temporary file beside its final name, which takes the
// final name only once the whole answer has arrived: a broken transfer never leaves half a
// picture where a whole one (or the previous version) should be.
class PictureReception : public QObject {
public:
    PictureReception(QNetworkReply* reply, const QString& path) : QObject(reply), m_reply(reply), m_file(path)
    {
        connect(reply, &QNetworkReply::readyRead, this, &PictureReception::receive);
    }

    void receive()
    {
        if (m_failed || m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
            return;
        }
        if (!m_file.isOpen() && !m_file.open(QIODevice::WriteOnly)) {
            fail();
            return;
        }
        const QByteArray block = m_reply->readAll();
        m_bytes += block.size();
        if (m_bytes > kLargestPictureBytes || m_file.write(block) != block.size()) {
            fail();
        }
    }

    // Called once the reply has finished.
    void finish()
    {
        receive();
        if (!m_file.isOpen()) {
            return;
        }
        if (m_failed || !answeredWhole(*m_reply)) {
            m_file.cancelWriting(); // the commit below then only removes the temporary file
        }
        m_file.commit();
    }

private:
    void fail()
    {
        m_failed = true;
        m_reply->abort();
    }

    QNetworkReply* m_reply;
    QSaveFile m_file;
    qint64 m_bytes = 0;
    bool m_failed = false;
};

} // namespace

std::optional<QString> WallpaperEntry::file() const
{
    return localPath && QFileInfo(*localPath).isFile() ? localPath : std::nullopt;
}

QUrl WallpaperEntry::pictureUrl() const
{
    if (const std::optional<QString> picture = file()) {
        return QUrl::fromLocalFile(*picture);
    }
    if (assetPath && !assetPath->isEmpty()) {
        return QUrl(QStringLiteral("qrc:/") + *assetPath);
    }
    return QUrl();
}

WallpaperService::WallpaperService(const QUrl& base, QObject* parent) : QObject(parent), m_base(base) {}

QString WallpaperService::wallpaperFolder()
{
    return QDir(Paths::appSupportDir()).filePath(QStringLiteral("wallpapers"));
}

QCoro::Task<> WallpaperService::ensureSynced()
{
    const QPointer<WallpaperService> self(this);
    bool synced = false;
    try {
        QCoro::Task<bool> syncing = syncFromManifest();
        synced = co_await std::move(syncing);
    } catch (const std::exception&) {
        // A malformed digest, or a database or file failure half-way: the fallback below.
    }
    if (self && !synced) {
        loadFallback();
    }
}

QCoro::Task<bool> WallpaperService::syncFromManifest()
{
    const QPointer<WallpaperService> self(this);
    // The endpoint's addresses follow the locale index's rules: absolute, or a path on its host.
    QCoro::Task<CappedAnswer> fetching =
        fetchCapped(m_network, QNetworkRequest(ServiceEndpoint::address(m_base, kManifestPath)),
                    kServiceDocumentMaxBytes, std::chrono::milliseconds(kManifestTimeoutMs));
    const CappedAnswer answer = co_await std::move(fetching);
    if (!self || answer.status != 200 || !answer.complete) {
        co_return false;
    }
    const std::optional<QList<WallpaperManifestItem>> items = parseWallpaperManifest(answer.body);
    if (!items) {
        co_return false;
    }
    const QString folder = wallpaperFolder();
    if (!QDir().mkpath(folder)) {
        throw FileError(QStringLiteral("Cannot create %1").arg(folder));
    }
    QList<WallpaperEntry> catalogue;
    for (const WallpaperManifestItem& item : *items) {
        if (item.malformedDigest) {
            throw FormatError(QStringLiteral("The wallpaper manifest gives a digest that is not text"));
        }
        const QString localPath = QDir(folder).filePath(wallpaperFileName(item.id, item.url));
        if (needsFetch(item, localPath)) {
            QCoro::Task<> fetching = keepPicture(item.url, localPath);
            co_await std::move(fetching);
            if (!self) {
                co_return false;
            }
        }
        record(item, localPath);
        catalogue.append({item.id, localPath, std::nullopt});
    }
    if (catalogue.isEmpty()) {
        co_return false;
    }
    m_catalogue = catalogue;
    co_return true;
}

QCoro::Task<> WallpaperService::keepPicture(QString url, QString localPath)
{
    const QPointer<QNetworkReply> reply = m_network.get(QNetworkRequest(ServiceEndpoint::address(m_base, url)));
    auto* reception = new PictureReception(reply, localPath);
    co_await reply.data();
    if (reply) {
        reception->finish();
        reply->deleteLater();
    }
}

void WallpaperService::loadFallback()
{
    QList<WallpaperEntry> catalogue;
    try {
        catalogue = recordedCatalogue();
    } catch (const std::exception&) {
        catalogue.clear(); // an unreadable table is no catalogue; the assets still are one
    }
    m_catalogue = catalogue.isEmpty() ? bundledCatalogue() : catalogue;
}

std::optional<WallpaperEntry> WallpaperService::current(const QString& selection) const
{
    if (m_catalogue.isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = jsTrim(selection);
    if (!chosen.isEmpty() && chosen != u"auto") {
        const auto named = std::find_if(m_catalogue.begin(), m_catalogue.end(),
                                        [&](const WallpaperEntry& entry) { return entry.id == chosen; });
        if (named != m_catalogue.end()) {
            return *named;
        }
    }
    const int count = int(m_catalogue.size());
    return m_catalogue.at(std::clamp(wallpaperIndexForNow(count), 0, count - 1));
}

int WallpaperService::wallpaperIndexForNow(int count)
{
    if (count <= 0) {
        return 0;
    }
    const qint64 periods = floorDiv(floorDiv(Clock::nowMs(), 60000), 30);
    return int(((periods % count) + count) % count);
}

qint64 WallpaperService::msUntilNextPeriod(qint64 nowMs)
{
    return kAutoPeriodMs - (nowMs - floorDiv(nowMs, kAutoPeriodMs) * kAutoPeriodMs);
}

} // namespace brindle
