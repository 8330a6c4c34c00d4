#include "media_download_service.h"

#include "core/clock.h"
#include "core/errors.h"
#include "core/paths.h"
#include "core/platform/known_folders.h"
#include "providers/download_part_file.h"

#include <QCoroNetworkReply>
#include <QCoroTimer>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>
#include <QUrl>
#include <array>

namespace brindle {
namespace {

// Servers that refuse unknown clients still serve a common desktop browser.
constexpr char kUserAgent[] =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/131.0.0.0 Safari/537.36";

// What one read takes from the reply: the unit of cancellation and of progress.
constexpr qint64 kChunkBytes = 64 * 1024;
// The event loop gets a turn after this much, so a fast local server cannot starve the interface.
constexpr qint64 kBytesBetweenPauses = 65536;
// What the network layer may hold unread; the rest waits in the socket, so memory stays small
// whatever the file's size.
constexpr qint64 kReadBufferBytes = 1 << 20;

constexpr auto kImageFolderName = "Vesk Browser Images";
constexpr auto kVideoFolderName = "BrindleBrowser";

// Checked in this order, so ".jpeg" is kept as written rather than read as ".jpg".
constexpr std::array<const char*, 12> kPathExtensions = {".jpg", ".jpeg", ".png",  ".webp", ".gif", ".avif",
                                                         ".bmp", ".mp4",  ".webm", ".mov",  ".m4v", ".mkv"};

struct ContentTypeExtension {
    const char* marker;
    const char* extension;
};
constexpr std::array<ContentTypeExtension, 6> kContentTypeExtensions = {
    {{"jpeg", ".jpg"}, {"png", ".png"}, {"webp", ".webp"}, {"gif", ".gif"}, {"mp4", ".mp4"}, {"webm", ".webm"}}};

// Only ever one of the fixed extensions above: nothing of the address reaches the file name.
QString guessExtension(const QString& url, PageMediaKind kind, const QByteArray& contentType)
{
    const QUrl parsed(url);
    const QString path = parsed.isValid() ? parsed.path().toLower() : QString();
    for (const char* extension : kPathExtensions) {
        if (path.endsWith(QLatin1String(extension))) {
            return QLatin1String(extension);
        }
    }
    for (const auto& [marker, extension] : kContentTypeExtensions) {
        if (contentType.contains(marker)) {
            return QLatin1String(extension);
        }
    }
    return kind == PageMediaKind::video ? QStringLiteral(".mp4") : QStringLiteral(".jpg");
}

QString generatedName(PageMediaKind kind, const QString& extension)
{
    return QStringLiteral("br_%1_%2%3")
        .arg(kind == PageMediaKind::video ? QStringLiteral("vid") : QStringLiteral("img"))
        .arg(Clock::nowMs())
        .arg(extension);
}

QString createdFolder(const QString& path)
{
    if (!QDir().mkpath(path)) {
        throw FileError(QStringLiteral("Could not create the folder %1").arg(path));
    }
    return path;
}

QNetworkRequest mediaRequest(const QUrl& address, const QString& referer)
{
    QNetworkRequest request(address);
    request.setRawHeader("User-Agent", kUserAgent);
    // No cookies: neither the engine's nor any a redirect hop would set.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!referer.isEmpty()) {
        // Through QUrl so that the address text cannot carry line breaks into the request, and
        // without credentials or fragment, as browsers send it.
        const QByteArray encoded = QUrl(referer).toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
        if (!encoded.isEmpty()) {
            request.setRawHeader("Referer", encoded);
        }
    }
    return request;
}

// Resumes once the reply has unread data or has ended. A reply that vanished means its owner,
// and with it this download, is gone.
QCoro::Task<> waitForData(const QPointer<QNetworkReply>& reply)
{
    while (reply && reply->bytesAvailable() == 0 && !reply->isFinished()) {
        co_await qCoro(reply.data()).waitForReadyRead(std::chrono::milliseconds(-1));
    }
    if (!reply) {
        throw HttpError(QStringLiteral("Download interrupted"));
    }
}

} // namespace

MediaSaveFolders MediaSaveFolders::system()
{
    return {
        [] { return Paths::profile().isEmpty() ? knownFolderPath(KnownFolder::pictures) : Paths::picturesDir(); },
        [] { return Paths::profile().isEmpty() ? knownFolderPath(KnownFolder::downloads) : Paths::downloadsDir(); },
        [] { return Paths::documentsDir(); },
    };
}

MediaDownloadService::MediaDownloadService(QObject* parent) : MediaDownloadService(MediaSaveFolders::system(), parent)
{
}

MediaDownloadService::MediaDownloadService(MediaSaveFolders folders, QObject* parent)
    : QObject(parent), m_folders(std::move(folders))
{
    removeLeftovers();
}

void MediaDownloadService::removeLeftovers() const
{
    // Only this saver writes into the images folder, and it has not begun, so every part file
    // there is what a killed run left in the user's pictures. Saved videos share the downloads
    // folder, which the download service clears at its own start. Nothing is created here.
    const QString pictures = m_folders.pictures ? m_folders.pictures() : QString();
    if (pictures.isEmpty()) {
        return;
    }
    const QString images = QDir(pictures).filePath(QLatin1String(kImageFolderName));
    if (QFileInfo(images).isDir()) {
        part_files::removeStale(images);
    }
}

QString MediaDownloadService::downloadsDir()
{
    QString base = m_folders.downloads ? m_folders.downloads() : QString();
    if (base.isEmpty() && m_folders.documents) {
        base = m_folders.documents();
    }
    if (base.isEmpty()) {
        throw FileError(QStringLiteral("No folder to save downloads in"));
    }
    return createdFolder(QDir(base).filePath(QLatin1String(kVideoFolderName)));
}

QString MediaDownloadService::imageSaveDir()
{
    if (m_picturesPath.isEmpty() && m_folders.pictures) {
        m_picturesPath = m_folders.pictures();
    }
    if (m_picturesPath.isEmpty()) {
        return downloadsDir();
    }
    return createdFolder(QDir(m_picturesPath).filePath(QLatin1String(kImageFolderName)));
}

QCoro::Task<QString> MediaDownloadService::download(PageMediaItem item, ProgressCallback onProgress, QString referer,
                                                    CancelTest isCancelled)
{
    const QUrl address(item.url, QUrl::StrictMode);
    if (!address.isValid() || (address.scheme() != u"http" && address.scheme() != u"https")) {
        throw HttpError(QStringLiteral("Not a web address: %1").arg(item.url));
    }

    // One client per download: deleting it ends the transfer, whatever way this one ends.
    QPointer<QNetworkAccessManager> client = new QNetworkAccessManager(this);
    QPointer<QNetworkReply> reply = client->get(mediaRequest(address, referer));
    const auto closeClient = qScopeGuard([client, reply] {
        if (reply && !reply->isFinished()) {
            reply->abort();
        }
        if (client) {
            client->deleteLater();
        }
    });
    reply->setReadBufferSize(kReadBufferBytes);

    co_await waitForData(reply);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        throw HttpError(reply->errorString());
    }
    if (status.toInt() < 200 || status.toInt() > 299) {
        throw HttpError(QStringLiteral("Download failed (%1)").arg(status.toInt()));
    }
    const qint64 declaredLength = std::max<qint64>(0, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());

    const QString folder = item.kind == PageMediaKind::video ? downloadsDir() : imageSaveDir();
    const QString target = QDir(folder).filePath(
        generatedName(item.kind, guessExtension(item.url, item.kind, reply->rawHeader("Content-Type"))));
    PartFile part(target);

    qint64 received = 0;
    qint64 sincePause = 0;
    for (;;) {
        co_await waitForData(reply);
        if (reply->bytesAvailable() == 0) {
            break; // finished and drained
        }
        const QByteArray chunk = reply->read(kChunkBytes);
        if (isCancelled && isCancelled()) {
            throw DownloadCancelled();
        }
        if (part.file().write(chunk) != chunk.size()) {
            throw FileError(part.file().errorString());
        }
        received += chunk.size();
        if (declaredLength > 0 && onProgress) {
            onProgress(double(received) / double(declaredLength));
        }
        sincePause += chunk.size();
        if (sincePause >= kBytesBetweenPauses) {
            sincePause = 0;
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        }
    }
    if (reply->error() != QNetworkReply::NoError) {
        throw HttpError(reply->errorString());
    }
    // A connection closed early can end a reply without an error; the declared length tells.
    if (declaredLength > 0 && received != declaredLength) {
        throw HttpError(QStringLiteral("Download incomplete (%1 of %2 bytes)").arg(received).arg(declaredLength));
    }

    // A file of the same name is replaced, as a second save of the same millisecond would be.
    part.commit();
    co_return target;
}

} // namespace brindle
