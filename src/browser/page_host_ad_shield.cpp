#include "page_host_ad_shield.h"

#include "page_decisions.h"

namespace brindle {

void PageAdShield::noteBlocked(const QUrl& firstParty, const QUrl& pageAddress)
{
    if (blockedRequestIsForPage(firstParty, pageAddress)) {
        ++m_blocked;
        emit blockedCountChanged();
    }
}

void PageAdShield::loadStarted()
{
    if (m_blocked != 0) {
        m_blocked = 0;
        emit blockedCountChanged();
    }
}

} // namespace brindle
