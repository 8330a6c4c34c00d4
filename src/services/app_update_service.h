#pragma once

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

namespace brindle {

// One release the update manifest offers.
struct UpdateInfo {
    QString label; // the manifest's label, else its version
    QString file;  // archive file name, no path separators
    qint64 sizeBytes = 0;
    QString sha256; // 64 lower-case hexadecimal characters
    QStringList changelog;
};

class UpdateDownloadClient;

// The browser's self-update: reads the release manifest of the update endpoint, downloads the
// offered archive in resumable 4 MiB ranges into the "updates" folder of the application
// support folder, checks its SHA-256 digest, and hands it to the updater program beside the
// executable before ending the application.
//
// Failures are exceptions (HttpError, FormatError, FileError) carrying the text to show. The
// endpoint must use https, except on loopback (tests and a local service): the manifest names
// the archive's digest, so it must not be open to change in transit. Redirects are held to the
// same rule hop by hop (ServiceEndpoint::isAllowedRedirect), and the manifest to 1 MiB.
class AppUpdateService : public QObject {
    Q_OBJECT

public:
    // Bytes held so far and the expected total.
    using ProgressCallback = std::function<void(qint64 received, qint64 total)>;

    static constexpr qint64 kRangeBytes = 4 * 1024 * 1024;

    // `base` is the service endpoint (ServiceEndpoint::base() in the program).
    explicit AppUpdateService(const QUrl& base, QObject* parent = nullptr);
    ~AppUpdateService() override;

    // The newer release for this platform, or none when there is nothing newer.
    QCoro::Task<std::optional<UpdateInfo>> checkForUpdate();
    // The complete archive when it is in the updates folder and passes the digest check; one
    // that fails the check is deleted.
    QCoro::Task<std::optional<QString>> findVerifiedDownload(UpdateInfo info);
    // What an earlier, unfinished download left in "<file>.part"; 0 when nothing.
    QCoro::Task<qint64> partialDownloadBytes(UpdateInfo info);
    // Downloads or resumes the archive, verifies it and returns its path.
    QCoro::Task<QString> download(UpdateInfo info, ProgressCallback onProgress);
    // Stops the running download, if any; it fails, and its part file stays for a resume.
    void cancelDownload();
    // Starts the updater detached with the archive and ends the application 200 ms later.
    QCoro::Task<> install(QString archive);

    // 1023 B, 2 KB, 1.0 MB, 1.50 GB (KB never has decimals).
    static QString formatUpdateByteSize(qint64 bytes, int decimals = 1);
    // What a manifest body offers, as checkForUpdate reads it: the release when it is newer
    // than the installed one, none otherwise. Throws FormatError for a bad manifest.
    static std::optional<UpdateInfo> offeredRelease(const QByteArray& manifest);

    QString updatesDirectory() const;

    // The folder that holds the updater and is replaced by the update; the running
    // executable's folder unless set.
    void setApplicationDir(const QString& folder) { m_applicationDir = folder; }
    QString applicationDir() const;
    // What ends the application after the hand-off; QCoreApplication::exit(0) unless set.
    void setQuitApplication(std::function<void()> quit) { m_quit = std::move(quit); }

private:
    QUrl endpointUrl(const QString& encodedPath) const;
    QString archivePath(const UpdateInfo& info) const;
    void requireSecureEndpoint() const;
    void releaseClient(UpdateDownloadClient* client);

    QUrl m_base;
    QNetworkAccessManager m_network; // the manifest's; each download has a client of its own
    QString m_applicationDir;
    std::function<void()> m_quit;
    QPointer<UpdateDownloadClient> m_client;
};

} // namespace brindle
