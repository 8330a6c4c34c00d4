#pragma once

#include "record_list_model.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <functional>
#include <memory>
#include <unordered_map>

class QFile;
class QNetworkReply;
class QNetworkRequest;

namespace brindle {

namespace DownloadStateNs {
Q_NAMESPACE
enum class DownloadState { inProgress, completed, cancelled, failed };
Q_ENUM_NS(DownloadState)
} // namespace DownloadStateNs
using DownloadStateNs::DownloadState;

// One download of this run of the program; a change makes a new item.
struct DownloadItem {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString fileName MEMBER fileName CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)
    Q_PROPERTY(qint64 receivedBytes MEMBER receivedBytes CONSTANT)
    Q_PROPERTY(qint64 totalBytes MEMBER totalBytes CONSTANT)
    Q_PROPERTY(brindle::DownloadState state MEMBER state CONSTANT)
    Q_PROPERTY(QString path MEMBER path CONSTANT)
    Q_PROPERTY(bool finished MEMBER finished CONSTANT)
    Q_PROPERTY(QDateTime startedAt MEMBER startedAt CONSTANT)
    Q_PROPERTY(QString error MEMBER error CONSTANT)

public:
    QString id;
    QString fileName;
    QString url;
    qint64 receivedBytes = 0;
    qint64 totalBytes = 0;
    DownloadState state = DownloadState::inProgress;
    QString path;
    bool finished = false;
    QDateTime startedAt;
    QString error;
};

// The downloads of this run, newest first, kept in memory only. Each file is fetched with our
// own HTTP client and streamed to "<name>.part" beside its final name in the downloads folder
// (written on a pool thread), then renamed; a failed or cancelled download leaves no file behind.
class DownloadHistoryService : public QObject {
    Q_OBJECT
    Q_PROPERTY(brindle::RecordListModelBase* model READ model CONSTANT)
    Q_PROPERTY(bool hasFinished READ hasFinished NOTIFY stateChanged)

public:
    // Adds what the page's own request would carry (user agent, cookies) to a download's request.
    using RequestDecorator = std::function<void(QNetworkRequest&)>;

    explicit DownloadHistoryService(QObject* parent = nullptr);
    ~DownloadHistoryService() override;

    const QList<DownloadItem>& state() const { return m_state; }
    RecordListModelBase* model() { return &m_model; }
    bool hasFinished() const;

    void setRequestDecorator(RequestDecorator decorator) { m_decorate = std::move(decorator); }
    // The folder files are saved in (created when missing); the downloads folder's
    // "BrindleBrowser" subfolder unless set.
    void setFolder(const QString& folder) { m_folder = folder; }
    QString folder() const;

    // Publishes a new item at the head of the list, in progress.
    DownloadItem registerDownload(const QString& suggestedName, const QUrl& url);
    // Fetches and stores the file, publishing every change; `referrer` is the page that offered it.
    void download(const DownloadItem& item, const QUrl& referrer = {});
    // Both at once: what the page host's hand-off calls.
    Q_INVOKABLE void start(const QString& suggestedName, const QUrl& url, const QUrl& referrer = {});

    Q_INVOKABLE void cancel(const QString& id);
    Q_INVOKABLE void clearFinished();

signals:
    void stateChanged();

private:
    struct Transfer;

    // Checks the status, chooses the file and opens it, once per transfer; false after failing.
    bool openFile(const QString& id, Transfer& transfer);
    void handleReadyRead(const QString& id);
    void handleWritten(const QString& id);
    void completeWhenWritten(const QString& id);
    void handleFinished(const QString& id);
    void complete(const QString& id, Transfer& transfer);
    void endCancelled(const QString& id);
    void fail(const QString& id, const QString& message);
    void endTransfer(const QString& id);
    void update(const QString& id, const std::function<void(DownloadItem&)>& change);
    void publish(QList<DownloadItem> items);
    bool isTaken(const QString& path) const;

    QNetworkAccessManager m_network;
    RequestDecorator m_decorate;
    QString m_folder;
    QList<DownloadItem> m_state;
    RecordListModel<DownloadItem> m_model;
    std::unordered_map<QString, std::unique_ptr<Transfer>> m_transfers;
    QSet<QString> m_cancelled;
};

} // namespace brindle
