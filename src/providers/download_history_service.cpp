#include "download_history_service.h"

#include "core/clock.h"
#include "core/errors.h"
#include "core/paths.h"
#include "download_names.h"
#include "download_part_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brindle {
namespace {

QString defaultFolder() { return QDir(Paths::downloadsDir()).filePath(QStringLiteral("BrindleBrowser")); }

} // namespace

DownloadHistoryService::DownloadHistoryService(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder.isEmpty() ? defaultFolder() : folder)
{
}

void DownloadHistoryService::removeStaleParts() { part_files::removeStale(m_folder); }

DownloadHistoryService::~DownloadHistoryService()
{
    // Closing: every transfer stops at once and leaves no partial file.
    for (auto& [id, running] : m_running) {
        if (running.transfer) {
            running.transfer->disconnect(this);
            running.transfer->cancel();
        }
        part_files::removeParts(running.path);
    }
}

bool DownloadHistoryService::hasFinished() const
{
    return std::any_of(m_state.cbegin(), m_state.cend(), [](const DownloadItem& item) { return item.finished; });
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

DownloadItem DownloadHistoryService::start(DownloadTransfer* transfer)
{
    transfer->setParent(this);
    const DownloadItem item = registerDownload(transfer->suggestedFileName(), transfer->url());
    const QString id = item.id;
    m_running[id] = Running{transfer, QString()};
    if (!QDir().mkpath(m_folder)) {
        transfer->cancel();
        fail(id, QStringLiteral("Could not create the folder %1").arg(m_folder));
        return *std::find_if(m_state.cbegin(), m_state.cend(), [&](const DownloadItem& i) { return i.id == id; });
    }
    const QString path =
        download_names::unique(m_folder, item.fileName, [this](const QString& p) { return isTaken(p); });
    m_running[id].path = path;
    transfer->setTarget(m_folder, QFileInfo(part_files::partPathOf(path)).fileName());
    connect(transfer, &DownloadTransfer::progressed, this, [this, id] { handleProgress(id); });
    connect(transfer, &DownloadTransfer::completed, this, [this, id] { complete(id); });
    connect(transfer, &DownloadTransfer::failed, this, [this, id](const QString& message) { fail(id, message); });
    connect(transfer, &DownloadTransfer::cancelled, this, [this, id] { endCancelled(id); });
    update(id, [&](DownloadItem& changed) {
        changed.fileName = QFileInfo(path).fileName();
        changed.path = path;
        changed.totalBytes = std::max<qint64>(0, transfer->totalBytes());
    });
    const DownloadItem named = m_state.first();
    transfer->accept();
    return named;
}

bool DownloadHistoryService::isTaken(const QString& path) const
{
    // A ".part" file that no download owns is a left-over and does not hold its name.
    return QFile::exists(path) || std::any_of(m_running.cbegin(), m_running.cend(),
                                              [&](const auto& entry) { return entry.second.path == path; });
}

void DownloadHistoryService::handleProgress(const QString& id)
{
    const auto found = m_running.find(id);
    if (found == m_running.end() || !found->second.transfer) {
        return;
    }
    const qint64 received = found->second.transfer->receivedBytes();
    const qint64 total = std::max<qint64>(0, found->second.transfer->totalBytes());
    update(id, [&](DownloadItem& changed) {
        changed.receivedBytes = received;
        changed.totalBytes = total;
    });
}

void DownloadHistoryService::complete(const QString& id)
{
    const auto found = m_running.find(id);
    if (found == m_running.end() || !found->second.transfer) {
        return;
    }
    if (m_cancelled.contains(id)) {
        endCancelled(id);
        return;
    }
    Running& running = found->second;
    const QString part = part_files::partPathOf(running.path);
    // The reserved name can only have been taken by another program meanwhile; then the next free one.
    if (QFile::exists(running.path)) {
        const QString name = QFileInfo(running.path).fileName();
        running.path.clear();
        running.path = download_names::unique(m_folder, name, [this](const QString& p) { return isTaken(p); });
    }
    try {
        part_files::moveIntoPlace(part, running.path);
    } catch (const std::exception& error) {
        fail(id, failureText(error));
        return;
    }
    const qint64 received = running.transfer->receivedBytes();
    const qint64 declared = running.transfer->totalBytes();
    const qint64 total = declared > 0 ? declared : received;
    const QString path = running.path;
    running.path.clear(); // the file is whole: ending the transfer must not touch it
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
    const auto found = m_running.find(id);
    if (found != m_running.end()) {
        const Running running = found->second;
        m_running.erase(found);
        if (running.transfer) {
            running.transfer->disconnect(this);
            running.transfer->deleteLater();
        }
        // The engine may keep what it wrote of an interrupted transfer; nothing of it stays.
        if (!running.path.isEmpty()) {
            part_files::removeParts(running.path);
        }
    }
    m_cancelled.remove(id);
}

void DownloadHistoryService::cancel(const QString& id)
{
    const auto found = m_running.find(id);
    if (found == m_running.end()) {
        return;
    }
    m_cancelled.insert(id);
    if (found->second.transfer) {
        found->second.transfer->cancel();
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
