#include "window_title.h"

#include <QUrl>

namespace brindle {

QString windowTitleFor(const std::optional<BrowserTab>& activeTab, bool showingHome,
                       const std::optional<QString>& pageTitle)
{
    const QString product = QStringLiteral("Vesk Browser");
    if (!activeTab || activeTab->isHome() || showingHome) {
        return product;
    }
    const QString title = pageTitle.value_or(activeTab->title).trimmed();
    if (!title.isEmpty()) {
        return product + QStringLiteral(" - ") + title;
    }
    const QString host = QUrl(activeTab->url, QUrl::TolerantMode).host();
    return host.isEmpty() ? product : product + QStringLiteral(" - ") + host;
}

} // namespace brindle
