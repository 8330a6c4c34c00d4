#include "download_badge_logic.h"

#include <algorithm>
#include <cmath>

namespace brindle {

QString DownloadBadgeLogic::statusLine(bool downloading, bool queued, double progress)
{
    const int percent = static_cast<int>(std::lround(std::clamp(progress, 0.0, 1.0) * 100));
    if (downloading) {
        return QStringLiteral("DL %1%").arg(percent);
    }
    return queued ? QStringLiteral("Wait") : QStringLiteral("%1%").arg(percent);
}

double DownloadBadgeLogic::shownProgress(double progress, bool panelOpen)
{
    const double clamped = std::clamp(progress, 0.0, 1.0);
    return panelOpen ? clamped : std::round(clamped * 50) / 50;
}

double DownloadBadgeLogic::panelHeight(int jobs, double room, double keyboardCover, double availableHeight,
                                       double screenHeight)
{
    const double space = std::max(0.0, room);
    const bool cramped = keyboardCover > 50 || availableHeight < 0.58 * screenHeight;
    const double allowance = std::min(cramped ? 232.0 : std::min(420.0, 0.78 * space), space);
    const double wanted = jobs <= 0 ? 72.0 : 64.0 * jobs + 8.0 * (jobs - 1) + 16 + 72;
    double height = std::min(wanted, allowance);
    if (space >= 120 && allowance >= 120) {
        height = std::max(height, 120.0);
    }
    return std::min(height, space);
}

QString DownloadBadgeLogic::queueSummary(const L10nBundle& l10n, int downloading, int active)
{
    const QString queued = QStringLiteral("%1 in queue");
    if (downloading <= 0) {
        return l10n.plural(QStringLiteral("queueWaiting"), active, queued, queued);
    }
    const QString saving = QStringLiteral("%1 saving");
    const QString total = QStringLiteral("%1 total");
    return l10n.plural(QStringLiteral("queueSaving"), downloading, saving, saving) + QStringLiteral(" · ") +
           l10n.plural(QStringLiteral("queueTotal"), active, total, total);
}

} // namespace brindle
