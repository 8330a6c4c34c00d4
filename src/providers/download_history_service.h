#pragma once

#include "download_transfer.h"
#include "record_list_model.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <functional>
#include <unordered_map>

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

// The downloads of this run, newest first, kept in memory only. The web engine carries each
// transfer (DownloadTransfer); the service chooses the folder and a safe, unique name, has the
// body written to "<name>.part" and renames it once complete, so a failed or cancelled download
// leaves no file behind. Part files in the folder when the service starts (what a killed run
// left) are removed, and a part file never holds a name.
class DownloadHistoryService : public QObject {
    Q_OBJECT
    Q_PROPERTY(brindle::RecordListModelBase* model READ model CONSTANT)
    Q_PROPERTY(bool hasFinished READ hasFinished NOTIFY stateChanged)

public:
    // `folder`: where files are saved (created when missing); the downloads folder's
    // "BrindleBrowser" subfolder when empty.
    explicit DownloadHistoryService(const QString& folder = {}, QObject* parent = nullptr);
    ~DownloadHistoryService() override;

    const QList<DownloadItem>& state() const { return m_state; }
    RecordListModelBase* model() { return &m_model; }
    bool hasFinished() const;
    QString folder() const { return m_folder; }
    // Removes the part files of the folder, what a killed run left: called before the first
    // download of the process, while no service of it writes there.
    void removeStaleParts();

    // Publishes a new item at the head of the list, in progress.
    DownloadItem registerDownload(const QString& suggestedName, const QUrl& url);
    // Takes the transfer over (it becomes the transfer's parent): registers it, names its file,
    // accepts it and follows it to its end. Call it while the engine still waits for an answer.
    DownloadItem start(DownloadTransfer* transfer);

    Q_INVOKABLE void cancel(const QString& id);
    Q_INVOKABLE void clearFinished();

signals:
    void stateChanged();

private:
    struct Running {
        QPointer<DownloadTransfer> transfer;
        QString path; // the final name, reserved from the moment it is chosen
    };

    void handleProgress(const QString& id);
    void complete(const QString& id);
    void endCancelled(const QString& id);
    void fail(const QString& id, const QString& message);
    void endTransfer(const QString& id);
    void update(const QString& id, const std::function<void(DownloadItem&)>& change);
    void publish(QList<DownloadItem> items);
    bool isTaken(const QString& path) const;

    QString m_folder;
    QList<DownloadItem> m_state;
    RecordListModel<DownloadItem> m_model;
    std::unordered_map<QString, Running> m_running;
    QSet<QString> m_cancelled;
};

} // namespace brindle
