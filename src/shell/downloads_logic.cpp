#include "downloads_logic.h"

#include "providers/download_history_service.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace brindle {
namespace {

constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * 1024;

DownloadState stateOf(int state) { return static_cast<DownloadState>(state); }

} // namespace

QString DownloadsLogic::formatBytes(qint64 bytes)
{
    if (bytes < kKiB) {
        return QStringLiteral("%1 B").arg(bytes);
    }
    if (bytes < kMiB) {
        return QStringLiteral("%1 KB").arg(double(bytes) / kKiB, 0, 'f', 1);
    }
    return QStringLiteral("%1 MB").arg(double(bytes) / kMiB, 0, 'f', 1);
}

QString DownloadsLogic::sizeLine(int state, qint64 received, qint64 total)
{
    if (stateOf(state) != DownloadState::inProgress || total <= 0) {
        return {};
    }
    return formatBytes(received) + QStringLiteral(" / ") + formatBytes(total);
}

QString DownloadsLogic::statusKey(int state)
{
    switch (stateOf(state)) {
    case DownloadState::inProgress:
        return QStringLiteral("downloading");
    case DownloadState::completed:
        return QStringLiteral("downloadComplete");
    case DownloadState::cancelled:
        return QStringLiteral("downloadCancelled");
    case DownloadState::failed:
        return QStringLiteral("downloadFailed");
    }
    return {};
}

QString DownloadsLogic::statusLine(const QString& stateText, int state, const QString& error)
{
    if (stateOf(state) != DownloadState::failed || error.isEmpty()) {
        return stateText;
    }
    return stateText + QStringLiteral(" · ") + error;
}

QColor DownloadsLogic::tileColor(int state)
{
    switch (stateOf(state)) {
    case DownloadState::inProgress:
        return QColor(0xFFDFF1F7u);
    case DownloadState::completed:
        return QColor(0xFFCDEBDDu);
    case DownloadState::cancelled:
        return QColor(0xFFF7DDCBu);
    case DownloadState::failed:
        return QColor(0xFFFBEAF2u);
    }
    return {};
}

QString DownloadsLogic::icon(int state)
{
    switch (stateOf(state)) {
    case DownloadState::inProgress:
        return QStringLiteral("downloading");
    case DownloadState::completed:
        return QStringLiteral("check_circle");
    case DownloadState::cancelled:
    case DownloadState::failed:
        return QStringLiteral("download_done");
    }
    return {};
}

QString DownloadsLogic::trailingAction(int state, const QString& path)
{
    if (stateOf(state) == DownloadState::inProgress) {
        return QStringLiteral("cancel");
    }
    return stateOf(state) == DownloadState::completed && !path.isEmpty() ? QStringLiteral("openFolder") : QString();
}

double DownloadsLogic::progressFraction(qint64 received, qint64 total)
{
    return total > 0 ? std::clamp(double(received) / double(total), 0.0, 1.0) : -1.0;
}

bool DownloadsLogic::openContainingFolder(const QString& path)
{
    return !path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

} // namespace brindle
