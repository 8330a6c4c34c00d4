#include "download_history_service.h"

#include "core/clock.h"
#include "core/errors.h"
#include "core/paths.h"
#include "download_chunk_writer.h"
#include "download_names.h"

#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace brindle {
namespace {

// What the network layer may hold unread for one download; the rest waits in the socket, so a
// download's memory stays small whatever the file's size.
constexpr qint64 kReadBufferBytes = 1 << 20;

QString partPathOf(const QString& path) { return path + QStringLiteral(".part"); }

// No status (not HTTP, or no answer yet) counts as success here; transport errors come apart.
bool isSuccess(const QVariant& status) { return !status.isValid() || (status.toInt() >= 200 && status.toInt() <= 299); }

} // namespace

struct DownloadHistoryService::Transfer {
    QPointer<QNetworkReply> reply;
    std::unique_ptr<QFile> file;
    std::unique_ptr<DownloadChunkWriter> writer; // from the moment the file is open
    QString path; // the final name, reserved from the moment it is chosen
    qint64 total = 0;
    bool bodyEnded = false; // the reply has all of the body
};

DownloadHistoryService::DownloadHistoryService(QObject* parent) : QObject(parent) {}

DownloadHistoryService::~DownloadHistoryService()
{
    // Closing: every transfer stops at once and leaves no partial file.
    for (auto& [id, transfer] : m_transfers) {
        if (transfer->reply) {
            transfer->reply->disconnect(this);
            transfer->reply->abort();
        }
        transfer->writer.reset();
        if (transfer->file) {
            transfer->file->remove();
        }
    }
}

bool DownloadHistoryService::hasFinished() const
{
    return std::any_of(m_state.cbegin(), m_state.cend(), [](const DownloadItem& item) { return item.finished; });
}

QString DownloadHistoryService::folder() const
{
    return m_folder.isEmpty() ? QDir(Paths::downloadsDir()).filePath(QStringLiteral("BrindleBrowser")) : m_folder;
}

DownloadItem DownloadHistoryService::registerDownload(const QString& suggestedName, const QUrl& url)
{
    DownloadItem item;
    item.id = QStringLiteral("%1-%2").arg(Clock::nowMs() * 1000).arg(m_state.size());
    item.fileName = download_names::safe(suggestedName.isEmpty() ? download_names::fromUrl(url) : suggestedName);
    item.url = url.toString();
    item.startedAt = QDateTime::fromMSecsSinceEpoch(Clock::nowMs());
    QList<DownloadItem> items{item};
    items.append(m_state);
    publish(std::move(items));
    return item;
}

void DownloadHistoryService::start(const QString& suggestedName, const QUrl& url, const QUrl& referrer)
{
    download(registerDownload(suggestedName, url), referrer);
}

void DownloadHistoryService::download(const DownloadItem& item, const QUrl& referrer)
{
    const QString id = item.id;
    QNetworkRequest request{QUrl(item.url)};
    if (m_decorate) {
        m_decorate(request);
    }
    if (referrer.isValid() && !referrer.isEmpty()) {
        request.setRawHeader("Referer", referrer.toEncoded(QUrl::RemoveUserInfo | QUrl::RemoveFragment));
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->reply = m_network.get(request);
    transfer->reply->setReadBufferSize(kReadBufferBytes);
    connect(transfer->reply, &QNetworkReply::readyRead, this, [this, id] { handleReadyRead(id); });
    connect(transfer->reply, &QNetworkReply::finished, this, [this, id] { handleFinished(id); });
    m_transfers[id] = std::move(transfer);
}

bool DownloadHistoryService::openFile(const QString& id, Transfer& transfer)
{
    if (transfer.file) {
        return true;
    }
    QNetworkReply& reply = *transfer.reply;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!isSuccess(status)) {
        fail(id, QStringLiteral("Download failed (%1)").arg(status.toInt()));
        return false;
    }
    const auto item = std::find_if(m_state.cbegin(), m_state.cend(), [&](const DownloadItem& i) { return i.id == id; });
    QString name = item != m_state.cend() ? item->fileName : download_names::fromUrl(reply.url());
    try {
        if (const std::optional<QString> offered = download_names::fromContentDisposition(reply.rawHeader("Content-Disposition"))) {
            name = *offered;
        }
    } catch (const std::exception& error) {
        fail(id, failureText(error));
        return false;
    }
    const QString target = folder();
    if (!QDir().mkpath(target)) {
        fail(id, QStringLiteral("Could not create the folder %1").arg(target));
        return false;
    }
    transfer.path = download_names::unique(target, download_names::safe(name), [this](const QString& path) { return isTaken(path); });
    transfer.file = std::make_unique<QFile>(partPathOf(transfer.path));
    if (!transfer.file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QString message = transfer.file->errorString();
        transfer.file.reset();
        fail(id, message);
        return false;
    }
    transfer.writer = std::make_unique<DownloadChunkWriter>(*transfer.file);
    // Queued: a writer's news may end its transfer, and so the writer, which must not happen
    // while it is still telling.
    connect(transfer.writer.get(), &DownloadChunkWriter::wrote, this, [this, id] { handleWritten(id); },
            Qt::QueuedConnection);
    connect(transfer.writer.get(), &DownloadChunkWriter::failed, this,
            [this, id](const QString& message) {
                if (m_transfers.count(id) != 0) {
                    fail(id, message);
                }
            },
            Qt::QueuedConnection);
    transfer.total = std::max<qint64>(0, reply.header(QNetworkRequest::ContentLengthHeader).toLongLong());
    update(id, [&](DownloadItem& changed) {
        changed.fileName = QFileInfo(transfer.path).fileName();
        changed.path = transfer.path;
        changed.totalBytes = transfer.total;
    });
    return true;
}

bool DownloadHistoryService::isTaken(const QString& path) const
{
    if (QFile::exists(path) || QFile::exists(partPathOf(path))) {
        return true;
    }
    return std::any_of(m_transfers.cbegin(), m_transfers.cend(),
                       [&](const auto& entry) { return entry.second->path == path; });
}

void DownloadHistoryService::handleReadyRead(const QString& id)
{
    const auto found = m_transfers.find(id);
    if (found == m_transfers.end() || !found->second->reply) {
        return;
    }
    Transfer& transfer = *found->second;
    if (m_cancelled.contains(id)) {
        transfer.reply->abort();
        return;
    }
    // An error page's body is not the file; the failure is reported when the reply ends.
    if (!isSuccess(transfer.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute))) {
        transfer.reply->readAll();
        return;
    }
    if (!openFile(id, transfer)) {
        return;
    }
    // When the writer is behind, the rest waits in the reply and handleWritten() comes back for it.
    transfer.writer->takeFrom(*transfer.reply);
}

void DownloadHistoryService::handleWritten(const QString& id)
{
    const auto found = m_transfers.find(id);
    if (found == m_transfers.end()) {
        return;
    }
    Transfer& transfer = *found->second;
    const qint64 written = transfer.writer->written();
    update(id, [&](DownloadItem& changed) { changed.receivedBytes = written; });
    handleReadyRead(id);
    completeWhenWritten(id);
}

void DownloadHistoryService::completeWhenWritten(const QString& id)
{
    const auto found = m_transfers.find(id);
    if (found == m_transfers.end()) {
        return;
    }
    Transfer& transfer = *found->second;
    if (transfer.bodyEnded && transfer.writer->isIdle() && transfer.reply->bytesAvailable() == 0) {
        complete(id, transfer);
    }
}

void DownloadHistoryService::handleFinished(const QString& id)
{
    const auto found = m_transfers.find(id);
    if (found == m_transfers.end() || !found->second->reply) {
        return;
    }
    Transfer& transfer = *found->second;
    if (m_cancelled.contains(id)) {
        endCancelled(id);
        return;
    }
    QNetworkReply& reply = *transfer.reply;
    if (reply.error() != QNetworkReply::NoError) {
        const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
        fail(id, isSuccess(status) ? reply.errorString() : QStringLiteral("Download failed (%1)").arg(status.toInt()));
        return;
    }
    if (!openFile(id, transfer)) {
        return;
    }
    // What arrived with the end of the body and was not read yet; the file is complete once the
    // writer has written all of it.
    transfer.bodyEnded = true;
    handleReadyRead(id);
    completeWhenWritten(id);
}

void DownloadHistoryService::complete(const QString& id, Transfer& transfer)
{
    if (!transfer.file->flush()) {
        fail(id, transfer.file->errorString());
        return;
    }
    transfer.file->close();
    // The reserved name can only have been taken by another program meanwhile; then the next free one.
    if (QFile::exists(transfer.path)) {
        const QString name = QFileInfo(transfer.path).fileName();
        transfer.path.clear();
        transfer.path = download_names::unique(folder(), name, [this](const QString& path) { return isTaken(path); });
    }
    if (!transfer.file->rename(transfer.path)) {
        fail(id, transfer.file->errorString());
        return;
    }
    const qint64 received = transfer.writer->written();
    const qint64 total = transfer.total > 0 ? transfer.total : received;
    const QString path = transfer.path;
    endTransfer(id);
    update(id, [&](DownloadItem& changed) {
        changed.fileName = QFileInfo(path).fileName();
        changed.path = path;
        changed.receivedBytes = received;
        changed.totalBytes = total;
        changed.state = DownloadState::completed;
        changed.finished = true;
    });
}

void DownloadHistoryService::endCancelled(const QString& id)
{
    endTransfer(id);
    update(id, [](DownloadItem& changed) {
        changed.state = DownloadState::cancelled;
        changed.finished = true;
        changed.path.clear();
    });
}

void DownloadHistoryService::fail(const QString& id, const QString& message)
{
    if (m_cancelled.contains(id)) {
        endCancelled(id);
        return;
    }
    endTransfer(id);
    update(id, [&](DownloadItem& changed) {
        changed.state = DownloadState::failed;
        changed.finished = true;
        changed.path.clear();
        changed.error = message;
    });
}

void DownloadHistoryService::endTransfer(const QString& id)
{
    const auto found = m_transfers.find(id);
    if (found != m_transfers.end()) {
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        m_transfers.erase(found);
        if (transfer->reply) {
            transfer->reply->disconnect(this);
            if (!transfer->reply->isFinished()) {
                transfer->reply->abort();
            }
            transfer->reply->deleteLater();
        }
        transfer->writer.reset();
        // Still open here only when the transfer did not complete: its partial file goes.
        if (transfer->file && transfer->file->isOpen()) {
            transfer->file->close();
            transfer->file->remove();
        }
    }
    m_cancelled.remove(id);
}

void DownloadHistoryService::cancel(const QString& id)
{
    m_cancelled.insert(id);
    const auto found = m_transfers.find(id);
    if (found == m_transfers.end()) {
        return;
    }
    // A reply that has ended says nothing more, though its end may still be on the way to the disk.
    if (found->second->bodyEnded) {
        endCancelled(id);
    } else if (found->second->reply) {
        found->second->reply->abort();
    }
}

void DownloadHistoryService::clearFinished()
{
    QList<DownloadItem> running;
    std::copy_if(m_state.cbegin(), m_state.cend(), std::back_inserter(running),
                 [](const DownloadItem& item) { return !item.finished; });
    publish(std::move(running));
}

void DownloadHistoryService::update(const QString& id, const std::function<void(DownloadItem&)>& change)
{
    for (qsizetype row = 0; row < m_state.size(); ++row) {
        if (m_state[row].id == id) {
            change(m_state[row]);
            m_model.replaceAt(int(row), m_state[row]);
            emit stateChanged();
            return;
        }
    }
}

void DownloadHistoryService::publish(QList<DownloadItem> items)
{
    m_state = std::move(items);
    m_model.reset(m_state);
    emit stateChanged();
}

} // namespace brindle
