/*
 * Keeps one page host for each open tab and brings the hosts in line whenever the tab list
 * changes. followTabs() drops the pages of closed tabs, adds missing ones, and moves a newly
 * active page to the front of the order of showing. restPages() then turns that order, with each
 * page's sleep and sound, into a lifecycle for each host. It also runs by itself when the
 * live-page setting, the memory pressure or a page's audibility changes.
 */
#include "tab_pages.h"

#include "page_lifecycle_plan.h"

#include <algorithm>

namespace brindle {

TabPages::TabPages(TabsController* tabs, const PageServices& services, LiveTabPagesController* livePages,
                   MemoryPressureWatcher* memory, QObject* parent)
    : QAbstractListModel(parent), m_tabs(tabs), m_services(services), m_livePages(livePages), m_memory(memory)
{
    connect(m_tabs, &TabsController::stateChanged, this, &TabPages::followTabs);
    // Both this and the memory watcher may be null; restPages() then plans with the default number
    // of live pages and no pressure.
    if (m_livePages) {
        connect(m_livePages, &LiveTabPagesController::stateChanged, this, &TabPages::restPages);
    }
    if (m_memory) {
        connect(m_memory, &MemoryPressureWatcher::underPressureChanged, this, &TabPages::restPages);
    }
}

int TabPages::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_pages.size()); }

QVariant TabPages::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pages.size()) {
        return {};
    }
    const Page& page = m_pages.at(index.row());
    switch (role) {
    case PageHostRole:
        return QVariant::fromValue(page.host);
    case AsleepRole:
        return page.asleep;
    default:
        return {};
    }
}

QHash<int, QByteArray> TabPages::roleNames() const { return {{PageHostRole, "pageHost"}, {AsleepRole, "asleep"}}; }

PageHost* TabPages::pageFor(qint64 tabId) const
{
    const auto found =
        std::find_if(m_pages.cbegin(), m_pages.cend(), [tabId](const Page& page) { return page.tabId == tabId; });
    return found != m_pages.cend() ? found->host : nullptr;
}

void TabPages::setSampleTopEdgeColor(bool sample)
{
    // Remembered as well as applied, so that addPage() can give it to pages made later.
    m_sampleTopEdgeColor = sample;
    for (const Page& page : std::as_const(m_pages)) {
        page.host->chrome()->setSampleTopEdgeColor(sample);
    }
}

void TabPages::followTabs()
{
    const TabState& state = m_tabs->state();
    // Done first, so that m_active no longer points at a closed tab's host when it is compared
    // below.
    removeClosedPages(state.tabs);
    for (const BrowserTab& tab : state.tabs) {
        const auto known =
            std::find_if(m_pages.begin(), m_pages.end(), [&tab](const Page& page) { return page.tabId == tab.id; });
        if (known == m_pages.end()) {
            addPage(tab);
        } else if (known->asleep != tab.asleep) {
            // Changed in place and announced for this role alone, so the row, its host and its
            // view stay.
            known->asleep = tab.asleep;
            const QModelIndex changed = index(int(known - m_pages.begin()));
            emit dataChanged(changed, changed, {AsleepRole});
        }
    }
    const std::optional<BrowserTab> active = state.active();
    PageHost* host = active ? pageFor(active->id) : nullptr;
    if (host != m_active) {
        m_active = host;
        if (active) {
            // Removed before it is put in front, so that an id is listed once: with the order 5,
            // 2, 9 and tab 9 now active, the result is 9, 5, 2.
            m_shownOrder.removeOne(active->id);
            m_shownOrder.prepend(active->id);
        }
        emit activePageHostChanged();
    }
    // Needed even when the active page is the same, since a new page or a changed sleep flag
    // alters what is planned.
    restPages();
}

// A home tab gets a host like any other, but no address to load.
void TabPages::addPage(const BrowserTab& tab)
{
    auto* host = new PageHost(m_services, this);
    host->setTabId(tab.id);
    host->chrome()->setSampleTopEdgeColor(m_sampleTopEdgeColor);
    connect(host, &PageHost::audibleChanged, this, &TabPages::restPages);
    // Asked for now, loaded once the page's view exists: when the tab is first shown.
    if (!tab.isHome()) {
        host->navigation()->loadUrl(tab.url);
    }
    // A page opened for another page's new-window request is the tab made for it, now active.
    connect(host->navigation(), &PageNavigation::popupTabOpened, this, [this](QObject* request) {
        if (m_active) {
            m_active->openNewWindow(request);
        }
    });
    // Comes before the row is inserted, so receivers can connect to the host before a view is
    // built for it; pageFor() does not find it yet.
    emit pageHostAdded(host);
    const int row = int(m_pages.size());
    beginInsertRows({}, row, row);
    m_pages.append({tab.id, host, tab.asleep});
    // Not shown so far, hence last; followTabs() moves it to the front if its tab is the active
    // one.
    m_shownOrder.append(tab.id);
    endInsertRows();
}

void TabPages::removeClosedPages(const QList<BrowserTab>& tabs)
{
    // Runs from the last row to the first, so that removing a row leaves the numbers of those
    // still to be visited unchanged.
    for (int row = int(m_pages.size()) - 1; row >= 0; --row) {
        const qint64 id = m_pages.at(row).tabId;
        if (std::any_of(tabs.cbegin(), tabs.cend(), [id](const BrowserTab& tab) { return tab.id == id; })) {
            continue;
        }
        beginRemoveRows({}, row, row);
        PageHost* host = m_pages.takeAt(row).host;
        m_shownOrder.removeOne(id);
        endRemoveRows();
        // m_active is a plain pointer and would dangle once the host is deleted.
        if (host == m_active) {
            m_active = nullptr;
        }
        // Its view has gone with the row; answers still on their way find the host until then.
        host->deleteLater();
    }
}

void TabPages::restPages()
{
    // Listed in the order of showing, latest first, and not in row order, so that the plan can
    // tell which pages were shown most recently.
    QList<PageUse> uses;
    for (const qint64 id : std::as_const(m_shownOrder)) {
        const auto page = std::find_if(m_pages.cbegin(), m_pages.cend(),
                                       [id](const Page& candidate) { return candidate.tabId == id; });
        if (page != m_pages.cend()) {
            uses.append({id, page->asleep, page->host->audible()});
        }
    }
    const qint64 activeId = m_active ? m_active->tabId() : 0;
    const QHash<qint64, PageLifecycle> plan = planPageLifecycles(
        uses, activeId, m_livePages ? m_livePages->state() : LiveTabPagesController::kDefaultLivePages,
        m_memory && m_memory->underPressure());
    for (const Page& page : std::as_const(m_pages)) {
        // A page that the plan does not mention is discarded.
        page.host->setHiddenLifecycle(plan.value(page.tabId, PageLifecycle::Discarded));
    }
}

} // namespace brindle
