/*
 * Follows one page host at a time and condenses its navigation signals into the current address
 * and a counter that goes up when the page should be asked again.
 */
#include "page_media_follower.h"

#include "browser/page_host_navigation.h"

namespace brindle {

PageMediaFollower::PageMediaFollower(QObject* parent) : QObject(parent) {}

void PageMediaFollower::setHost(PageHost* host)
{
    if (host == m_host) {
        return;
    }
    // The old navigation is unhooked before the new one is hooked; otherwise a page no longer
    // followed could still change the address and the token.
    disconnect(m_addressWatch);
    disconnect(m_progressWatch);
    m_host = host;
    const PageNavigation* navigation = host ? host->navigation() : nullptr;
    m_loading = navigation && navigation->loading();
    if (navigation) {
        m_addressWatch = connect(navigation, &PageNavigation::urlChanged, this, &PageMediaFollower::followAddress);
        m_progressWatch = connect(navigation, &PageNavigation::progressReported, this,
                                  [this](double, bool loading) { followProgress(loading); });
    }
    m_pageUrl = navigation ? navigation->address() : QString();
    emit hostChanged();
    askAgain();
}

void PageMediaFollower::followAddress(const QString& address)
{
    if (address == m_pageUrl) {
        return;
    }
    m_pageUrl = address;
    askAgain();
}

void PageMediaFollower::followProgress(bool loading)
{
    // Must be worked out before m_loading is overwritten: only the step from loading to idle
    // counts, so a repeated idle report asks nothing.
    const bool ended = m_loading && !loading;
    m_loading = loading;
    if (ended) {
        askAgain();
    }
}

void PageMediaFollower::askAgain()
{
    ++m_reloadToken;
    emit changed();
}

} // namespace brindle
