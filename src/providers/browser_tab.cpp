#include "browser_tab.h"

#include "core/navigation_input.h"

namespace brindle {

BrowserTab BrowserTab::fromRow(const TabRow& row)
{
    return BrowserTab{row.id, row.url, row.title, row.lastActive, row.asleep, row.isActive, row.favicon};
}

bool BrowserTab::isHome() const { return url.isEmpty() || url == QLatin1String(kHomeAddress); }

std::optional<BrowserTab> TabState::active() const
{
    if (!activeId || tabs.isEmpty()) {
        return std::nullopt;
    }
    for (const BrowserTab& tab : tabs) {
        if (tab.id == *activeId) {
            return tab;
        }
    }
    return tabs.first();
}

} // namespace brindle
