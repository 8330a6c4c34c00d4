#include "app_update_service.h"

#include "capped_fetch.h"
#include "core/app_config.h"
#include "core/errors.h"
#include "core/json_document.h"
#include "core/json_text.h"
#include "core/paths.h"
#include "core/safe_names.h"
#include "core/service_endpoint.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCoroTimer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QtConcurrent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace brindle {

using namespace std::chrono_literals;
using Json = nlohmann::json;

namespace {

constexpr auto kManifestTimeout = 30s;
constexpr auto kResponseTimeout = 300s;
constexpr auto kQuitDelay = 200ms;
// What the network layer may hold unread; the rest waits in the socket, so memory stays small
// whatever the archive's size.
constexpr qint64 kReadBufferBytes = 1 << 20;

const char kInvalidManifest[] = "Invalid update manifest";
const char kIncompleteManifest[] = "The update manifest is incomplete";
const char kChecksumMismatch[] = "Downloaded file checksum mismatch";
const char kStopped[] = "The download was stopped";

QString partPathOf(const QString& archive) { return archive + QStringLiteral(".part"); }

bool isPresent(const Json& object, const char* key) { return object.contains(key) && !object.at(key).is_null(); }

// What a script would print for the value: strings as they are, anything else as JSON text.
// A JSON number cut to an integer; any other type fails with `failure`.
qint64 truncatedInteger(const Json& value, const char* failure)
{
    if (value.is_number_unsigned()) {
        return qint64(std::min<Json::number_unsigned_t>(value.get<Json::number_unsigned_t>(),
                                                        Json::number_unsigned_t(std::numeric_limits<qint64>::max())));
    }
    if (value.is_number_integer()) {
        return value.get<qint64>();
    }
    if (value.is_number_float()) {
        constexpr double limit = 9.0e18;
        return qint64(std::trunc(std::clamp(value.get<double>(), -limit, limit)));
    }
    throw FormatError(QString::fromLatin1(failure));
}

// The first three dotted parts decide; a fourth is never looked at.
bool isNewerThanInstalled(const QString& version)
{
    const QByteArray offered = version.toUtf8();
    for (int part = 0; part < 3; ++part) {
        const long long theirs = config::versionPart(std::string_view(offered.constData(), offered.size()), part);
        const long long ours = config::versionPart(config::kVersion, part);
        if (theirs != ours) {
            return theirs > ours;
        }
    }
    return false;
}

// A file name that stays inside the updates folder on every platform, names a file there and
// not a device, and holds no control character (a line feed would also break every log line
// and message that shows it).
bool isPlainFileName(const QString& file)
{
    const bool control =
        std::any_of(file.cbegin(), file.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    return !file.isEmpty() && file != u"." && file != u".." && !file.contains(u'/') && !file.contains(u'\\') &&
           !file.contains(u':') && !control && !isWindowsReservedName(file);
}

UpdateInfo releaseFrom(const Json& platform, const QString& version)
{
    UpdateInfo info;
    info.file = isPresent(platform, "file") ? jsonTextForm(platform.at("file")).trimmed() : QString();
    info.sizeBytes =
        isPresent(platform, "sizeBytes") ? truncatedInteger(platform.at("sizeBytes"), kIncompleteManifest) : 0;
    info.sha256 = isPresent(platform, "sha256") ? jsonTextForm(platform.at("sha256")).trimmed().toLower() : QString();
    static const QRegularExpression digest(QStringLiteral("\\A[0-9a-f]{64}\\z"));
    if (!isPlainFileName(info.file) || info.sizeBytes <= 0 || !digest.match(info.sha256).hasMatch()) {
        throw FormatError(QString::fromLatin1(kIncompleteManifest));
    }
    info.label = isPresent(platform, "label") ? jsonTextForm(platform.at("label")) : version;
    if (platform.contains("changelog") && platform.at("changelog").is_array()) {
        for (const Json& note : platform.at("changelog")) {
            info.changelog.append(jsonTextForm(note));
        }
    }
    return info;
}

std::optional<UpdateInfo> readManifest(const QByteArray& body)
{
    Json manifest;
    try {
        manifest = parseOutsideJson(body);
    } catch (const JsonRejected&) {
        // Refused below, as any manifest that is not an object.
    }
    if (!manifest.is_object()) {
        throw FormatError(QString::fromLatin1(kInvalidManifest));
    }
    const auto platform = manifest.find(config::kUpdatePlatformKey);
    if (platform == manifest.end() || !platform->is_object()) {
        return std::nullopt;
    }
    const qint64 buildNumber =
        isPresent(*platform, "buildNumber") ? truncatedInteger(platform->at("buildNumber"), kInvalidManifest) : 0;
    const QString version = isPresent(*platform, "version") ? jsonTextForm(platform->at("version")) : QString();
    const bool newer = !version.isEmpty() &&
                       (buildNumber >= 1 ? config::kInstalledBuildNumber < buildNumber : isNewerThanInstalled(version));
    if (!newer) {
        return std::nullopt;
    }
    return releaseFrom(*platform, version);
}

// Streamed through the digest, never read whole; an unreadable file matches nothing.
bool hasDigest(const QString& path, const QString& expected)
{
    if (expected.isEmpty()) {
        return true;
    }
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        return false;
    }
    return QString::fromLatin1(hash.result().toHex()) == expected.toLower();
}

// Off the event loop: an archive of a hundred megabytes takes longer than a frame.
QCoro::Task<bool> verifySha256(const QString& path, const QString& expected)
{
    const QFuture<bool> hashing = QtConcurrent::run(hasDigest, path, expected);
    co_return co_await hashing;
}

} // namespace

// The HTTP client of one download. Closing it aborts the request in flight, which makes the
// download fail while its part file stays; the download itself disposes of it when it ends.
class UpdateDownloadClient : public QObject {
public:
    explicit UpdateDownloadClient(QObject* parent) : QObject(parent) {}

    bool isClosed() const { return m_closed; }

    void close()
    {
        m_closed = true;
        if (m_reply) {
            m_reply->abort();
        }
    }

    // `refused` hears of a redirect the reply may not follow.
    QNetworkReply* get(const QNetworkRequest& request, std::function<void(const QString& reason)> refused)
    {
        m_reply = getWithCheckedRedirects(m_network, request, std::move(refused));
        return m_reply;
    }

private:
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    bool m_closed = false;
};

namespace {

// One range response, written to the part file block by block as it arrives. It lives as long as
// its reply (a child of it).
class RangeReception : public QObject {
public:
    RangeReception(QNetworkReply* reply, const QString& partPath, qint64 offset, qint64 size,
                   AppUpdateService::ProgressCallback onProgress)
        : QObject(reply), m_reply(reply), m_file(partPath), m_offset(offset), m_size(size),
          m_onProgress(std::move(onProgress))
    {
        m_headerLimit.setSingleShot(true);
        m_headerLimit.setInterval(kResponseTimeout);
        connect(&m_headerLimit, &QTimer::timeout, this, [this] { stop(QStringLiteral("The download timed out")); });
        connect(reply, &QNetworkReply::metaDataChanged, &m_headerLimit, &QTimer::stop);
        connect(reply, &QNetworkReply::readyRead, this, &RangeReception::receive);
        m_headerLimit.start();
    }

    int status() const { return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }
    qint64 offset() const { return m_offset; }
    qint64 bytes() const { return m_bytes; }
    QString failure() const { return m_failure; }

    // Writes what has arrived; called for every readyRead and once more at the end.
    void receive()
    {
        const int code = status();
        if ((code != 200 && code != 206) || !m_failure.isEmpty() || !open(code)) {
            return;
        }
        while (m_file.isOpen() && m_reply->bytesAvailable() > 0) {
            const QByteArray block = m_reply->read(kReadBufferBytes);
            if (m_file.write(block) != block.size()) {
                stop(m_file.errorString());
                return;
            }
            m_offset += block.size();
            m_bytes += block.size();
            if (m_size > 0 && m_offset > m_size) {
                // More than the archive can hold: the rest is not worth the disk space.
                stop(QStringLiteral("Download incomplete (%1 / %2)").arg(m_offset).arg(m_size));
                return;
            }
            const qint64 total = m_size > 0 ? m_size : m_responseStart + m_declaredLength;
            m_onProgress(m_offset, std::max(total, m_offset));
        }
    }

    void closeFile()
    {
        m_headerLimit.stop();
        m_file.close();
    }

private:
    // Appends only to a partial answer for a resumed range; a whole answer rewrites the file.
    bool open(int code)
    {
        if (m_file.isOpen() || m_opened) {
            return m_file.isOpen();
        }
        m_opened = true;
        const bool append = code == 206 && m_offset > 0;
        if (!append) {
            m_offset = 0;
        }
        m_responseStart = m_offset;
        m_declaredLength = std::max<qint64>(0, m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        if (!m_file.open(append ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate)) {
            stop(m_file.errorString());
            return false;
        }
        return true;
    }

    void stop(const QString& failure)
    {
        m_failure = failure;
        m_reply->abort();
    }

    QNetworkReply* m_reply;
    QFile m_file;
    QTimer m_headerLimit;
    qint64 m_offset;
    qint64 m_size;
    AppUpdateService::ProgressCallback m_onProgress;
    qint64 m_bytes = 0;
    qint64 m_responseStart = 0;
    qint64 m_declaredLength = 0;
    bool m_opened = false;
    QString m_failure;
};

} // namespace

AppUpdateService::AppUpdateService(const QUrl& base, QObject* parent) : QObject(parent), m_base(base) {}

AppUpdateService::~AppUpdateService() = default;

void AppUpdateService::requireSecureEndpoint() const
{
    if (!ServiceEndpoint::isSecure(m_base)) {
        throw HttpError(QStringLiteral("Updates need a secure (https) address"));
    }
}

QUrl AppUpdateService::endpointUrl(const QString& encodedPath) const
{
    QUrl url = m_base.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    QString path = url.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/')) {
        path += u'/';
    }
    url.setPath(path + encodedPath, QUrl::TolerantMode);
    return url;
}

QString AppUpdateService::updatesDirectory() const
{
    const QString folder = QDir(Paths::appSupportDir()).filePath(QStringLiteral("updates"));
    QDir().mkpath(folder);
    return folder;
}

QString AppUpdateService::archivePath(const UpdateInfo& info) const
{
    if (!isPlainFileName(info.file)) {
        throw FormatError(QString::fromLatin1(kIncompleteManifest));
    }
    return QDir(updatesDirectory()).filePath(info.file);
}

QString AppUpdateService::applicationDir() const
{
    return m_applicationDir.isEmpty() ? QCoreApplication::applicationDirPath() : m_applicationDir;
}

std::optional<UpdateInfo> AppUpdateService::offeredRelease(const QByteArray& manifest)
{
    return readManifest(manifest);
}

QCoro::Task<std::optional<UpdateInfo>> AppUpdateService::checkForUpdate()
{
    requireSecureEndpoint();
    const QCoro::Task<CappedAnswer> fetching =
        fetchCapped(m_network, QNetworkRequest(endpointUrl(QStringLiteral("downloads/version.json"))),
                    kServiceDocumentMaxBytes, kManifestTimeout);
    const CappedAnswer answer = co_await fetching;
    if (answer.timedOut) {
        throw HttpError(QStringLiteral("The update check timed out"));
    }
    if (answer.status == 0) {
        throw HttpError(answer.failure);
    }
    if (answer.status != 200) {
        throw HttpError(QStringLiteral("Update check failed (%1)").arg(answer.status));
    }
    if (answer.tooLarge) {
        throw FormatError(QString::fromLatin1(kInvalidManifest));
    }
    if (!answer.complete) {
        throw HttpError(answer.failure);
    }
    co_return readManifest(answer.body);
}

QCoro::Task<std::optional<QString>> AppUpdateService::findVerifiedDownload(UpdateInfo info)
{
    const QString path = archivePath(info);
    if (!QFileInfo::exists(path)) {
        co_return std::nullopt;
    }
    if (co_await verifySha256(path, info.sha256)) {
        co_return path;
    }
    QFile::remove(path);
    co_return std::nullopt;
}

QCoro::Task<qint64> AppUpdateService::partialDownloadBytes(UpdateInfo info)
{
    const QFileInfo part(partPathOf(archivePath(info)));
    co_return part.isFile() ? part.size() : 0;
}

QCoro::Task<QString> AppUpdateService::download(UpdateInfo info, ProgressCallback onProgress)
{
    requireSecureEndpoint();
    if (!onProgress) {
        onProgress = [](qint64, qint64) {};
    }
    // Every task is named before it is awaited: g++ 12 destroys the argument temporaries of a
    // coroutine call inside a co_await expression twice.
    const QCoro::Task<std::optional<QString>> finding = findVerifiedDownload(info);
    if (const std::optional<QString> verified = co_await finding) {
        onProgress(info.sizeBytes, info.sizeBytes);
        co_return *verified;
    }
    const QString target = archivePath(info);
    const QString part = partPathOf(target);
    const qint64 size = info.sizeBytes;
    const bool sizeKnown = size > 0;
    qint64 offset = QFileInfo(part).isFile() ? QFileInfo(part).size() : 0;
    if (sizeKnown && offset > size) {
        QFile::remove(part);
        offset = 0;
    }
    if (m_client) {
        m_client->close();
    }
    const QPointer<UpdateDownloadClient> client = new UpdateDownloadClient(this);
    m_client = client;
    const QUrl archiveUrl =
        endpointUrl(QStringLiteral("downloads/") + QString::fromLatin1(QUrl::toPercentEncoding(info.file)));
    try {
        while (!sizeKnown || offset < size) {
            if (!client || client->isClosed()) {
                throw HttpError(QString::fromLatin1(kStopped));
            }
            const qint64 end = (sizeKnown ? std::min(offset + kRangeBytes, size) : offset + kRangeBytes) - 1;
            QNetworkRequest request(archiveUrl);
            request.setRawHeader("Range", QStringLiteral("bytes=%1-%2").arg(offset).arg(end).toLatin1());
            // The bytes of the archive itself: a compressed transfer would not match the ranges.
            request.setRawHeader("Accept-Encoding", "identity");
            const auto refusal = std::make_shared<QString>();
            QNetworkReply* reply = client->get(request, [refusal](const QString& reason) { *refusal = reason; });
            const LaterDeletion cleanup{reply};
            reply->setReadBufferSize(kReadBufferBytes);
            auto* reception = new RangeReception(reply, part, offset, size, onProgress);
            co_await ReplyFinished{reply};
            reception->receive();
            reception->closeFile();
            offset = reception->offset();
            if (!client || client->isClosed()) {
                throw HttpError(QString::fromLatin1(kStopped));
            }
            if (!refusal->isEmpty()) {
                throw HttpError(*refusal);
            }
            if (!reception->failure().isEmpty()) {
                throw HttpError(reception->failure());
            }
            const int status = reception->status();
            if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() && status != 200 &&
                status != 206) {
                throw HttpError(QStringLiteral("Download failed (%1)").arg(status));
            }
            if (reply->error() != QNetworkReply::NoError) {
                throw HttpError(reply->errorString());
            }
            if (status == 200 || reception->bytes() < kRangeBytes || (sizeKnown && offset >= size)) {
                break;
            }
        }
        const qint64 length = QFileInfo(part).size();
        if (sizeKnown && length != size) {
            throw HttpError(QStringLiteral("Download incomplete (%1 / %2)").arg(length).arg(size));
        }
        if (!co_await verifySha256(part, info.sha256)) {
            QFile::remove(part);
            throw FormatError(QString::fromLatin1(kChecksumMismatch));
        }
        if (QFileInfo::exists(target) && !QFile::remove(target)) {
            throw FileError(QStringLiteral("Could not replace %1").arg(target));
        }
        if (!QFile::rename(part, target)) {
            throw FileError(QStringLiteral("Could not rename %1").arg(part));
        }
    } catch (...) {
        releaseClient(client);
        throw;
    }
    releaseClient(client);
    co_return target;
}

void AppUpdateService::releaseClient(UpdateDownloadClient* client)
{
    if (m_client == client) {
        m_client.clear();
    }
    if (client) {
        client->close();
        client->deleteLater();
    }
}

void AppUpdateService::cancelDownload()
{
    const QPointer<UpdateDownloadClient> client = m_client;
    m_client.clear();
    if (client) {
        client->close();
    }
}

QCoro::Task<> AppUpdateService::install(QString archive)
{
    const QString folder = applicationDir();
    const QString updater = QDir(folder).filePath(QString::fromLatin1(config::kUpdaterFileName));
    if (!QFileInfo(updater).isFile()) {
        throw FileError(QStringLiteral("%1 was not found").arg(QString::fromLatin1(config::kUpdaterFileName)));
    }
    QStringList arguments{QStringLiteral("--pid"),    QString::number(QCoreApplication::applicationPid()),
                          QStringLiteral("--zip"),    QFileInfo(archive).absoluteFilePath(),
                          QStringLiteral("--target"), QDir(folder).absolutePath()};
    // The browsers the updater starts come back on this one's profile, not the default one.
    if (!Paths::profile().isEmpty()) {
        arguments << QStringLiteral("--profile") << Paths::profile();
    }
    if (!QProcess::startDetached(updater, arguments, folder)) {
        throw FileError(QStringLiteral("%1 could not be started").arg(QString::fromLatin1(config::kUpdaterFileName)));
    }
    co_await QCoro::sleepFor(kQuitDelay);
    if (m_quit) {
        m_quit();
    } else {
        QCoreApplication::exit(0);
    }
}

QString AppUpdateService::formatUpdateByteSize(qint64 bytes, int decimals)
{
    constexpr qint64 kKiB = 1024;
    constexpr qint64 kMiB = kKiB * 1024;
    constexpr qint64 kGiB = kMiB * 1024;
    if (bytes >= kGiB) {
        return QString::number(double(bytes) / double(kGiB), 'f', decimals) + QStringLiteral(" GB");
    }
    if (bytes >= kMiB) {
        return QString::number(double(bytes) / double(kMiB), 'f', decimals) + QStringLiteral(" MB");
    }
    if (bytes < kKiB) {
        return QString::number(bytes) + QStringLiteral(" B");
    }
    return QString::number(qRound64(double(bytes) / double(kKiB))) + QStringLiteral(" KB");
}

} // namespace brindle
