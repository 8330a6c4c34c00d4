#include "page_lifecycle_plan.h"

#include <algorithm>

namespace brindle {

QHash<qint64, PageLifecycle> planPageLifecycles(const QList<PageUse>& mostRecentFirst, qint64 activeId, int livePages,
                                                bool memoryShort)
{
    QHash<qint64, PageLifecycle> plan;
    const bool activeListed = std::any_of(mostRecentFirst.cbegin(), mostRecentFirst.cend(),
                                          [activeId](const PageUse& page) { return page.tabId == activeId; });
    int live = activeListed ? 1 : 0;
    for (const PageUse& page : mostRecentFirst) {
        if (page.tabId == activeId) {
            plan.insert(page.tabId, PageLifecycle::Active);
        } else if (page.audible) {
            plan.insert(page.tabId, PageLifecycle::Active);
            ++live;
        } else if (page.asleep || memoryShort || live >= livePages) {
            plan.insert(page.tabId, PageLifecycle::Discarded);
        } else {
            plan.insert(page.tabId, PageLifecycle::Frozen);
            ++live;
        }
    }
    return plan;
}

} // namespace brindle
