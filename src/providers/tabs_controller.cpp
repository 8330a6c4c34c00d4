#include "tabs_controller.h"

#include "core/browsing_tables.h"
#include "core/clock.h"
#include "core/navigation_input.h"
#include "core/setting_keys.h"
#include "dev_panel_sessions_controller.h"
#include "services/favicon_store.h"
#include "services/tab_pictures.h"

#include <algorithm>

namespace brindle {
namespace {

TabUpdate activation()
{
    TabUpdate update;
    update.active = true;
    update.touchActive = true;
    return update;
}

// The new row is the only active one; clearing and inserting apply together or not at all.
qint64 insertActiveRow(BrowsingTables& tables, const QString& url)
{
    qint64 id = 0;
    tables.transaction([&] {
        tables.clearActiveFlags();
        id = tables.insertTab(withoutUserInfo(url));
        if (const QString icon = FaviconStore::iconFor(url); !icon.isEmpty()) {
            TabUpdate update;
            update.favicon = icon;
            tables.updateTab(id, update);
        }
    });
    return id;
}

} // namespace

TabsController::TabsController(DevPanelSessionsController* devSessions, BrowsingTables& tables, TabPictures& pictures,
                               QObject* parent)
    : QObject(parent), m_devSessions(devSessions), m_tables(tables), m_pictures(pictures)
{
}

QList<BrowserTab> TabsController::readTabs() const
{
    QList<BrowserTab> tabs;
    for (const TabRow& row : m_tables.listTabs()) {
        tabs.append(BrowserTab::fromRow(row));
    }
    return tabs;
}

void TabsController::publish(QList<BrowserTab> tabs, std::optional<qint64> activeId)
{
    m_state = TabState{std::move(tabs), activeId};
    m_model.reset(m_state.tabs);
    emit stateChanged();
}

void TabsController::reload() { publish(readTabs(), m_state.activeId); }

void TabsController::load()
{
    const bool restore = m_tables.getBool(QString::fromLatin1(settings::kRestoreLastSession), false);
    QList<BrowserTab> tabs = readTabs();
    if (!restore || tabs.isEmpty()) {
        qint64 home = 0;
        m_tables.transaction([&] {
            for (const BrowserTab& tab : tabs) {
                m_tables.deleteTab(tab.id);
            }
            home = insertActiveRow(m_tables, QString::fromLatin1(kHomeAddress));
        });
        publish(readTabs(), home);
        return;
    }
    const auto stored = std::find_if(tabs.cbegin(), tabs.cend(), [](const BrowserTab& tab) { return tab.isActive; });
    const qint64 activeId = stored != tabs.cend() ? stored->id : tabs.first().id;
    publish(std::move(tabs), activeId);
    sleepStale();
}

qint64 TabsController::newTab(const QString& url)
{
    const qint64 id = insertActiveRow(m_tables, url);
    publish(readTabs(), id);
    return id;
}

qint64 TabsController::openBackgroundTab(const QString& url)
{
    const qint64 id = m_tables.insertTab(url, false);
    publish(readTabs(), m_state.activeId);
    return id;
}

void TabsController::selectTab(qint64 id)
{
    m_tables.transaction([this, id] {
        m_tables.clearActiveFlags();
        TabUpdate update = activation();
        update.asleep = false;
        m_tables.updateTab(id, update);
    });
    publish(readTabs(), id);
}

// A tab's session and picture go only once its row is gone: a failed write keeps the tab whole.
void TabsController::closeTab(qint64 id)
{
    qint64 selected = 0;
    m_tables.transaction([&] {
        m_tables.deleteTab(id);
        const QList<TabRow> remaining = m_tables.listTabs();
        if (remaining.isEmpty()) {
            selected = insertActiveRow(m_tables, QString::fromLatin1(kHomeAddress));
            return;
        }
        // The first tab takes over, whichever tab was closed.
        selected = remaining.first().id;
        m_tables.clearActiveFlags();
        m_tables.updateTab(selected, activation());
    });
    m_devSessions->close(id);
    m_pictures.remove(id);
    rememberClosed(id);
    // Read back after the update so the published records carry the new flags and times.
    publish(readTabs(), selected);
}

void TabsController::closeAllTabs()
{
    qint64 home = 0;
    m_tables.transaction([&] {
        for (const BrowserTab& tab : m_state.tabs) {
            m_tables.deleteTab(tab.id);
        }
        home = insertActiveRow(m_tables, QString::fromLatin1(kHomeAddress));
    });
    for (const BrowserTab& tab : m_state.tabs) {
        m_devSessions->close(tab.id);
        rememberClosed(tab.id);
    }
    m_pictures.removeAll();
    publish(readTabs(), home);
}

std::optional<BrowserTab> TabsController::tab(qint64 id) const
{
    const auto found =
        std::find_if(m_state.tabs.cbegin(), m_state.tabs.cend(), [id](const BrowserTab& t) { return t.id == id; });
    return found != m_state.tabs.cend() ? std::optional(*found) : std::nullopt;
}

void TabsController::rememberClosed(qint64 id)
{
    const auto tab =
        std::find_if(m_state.tabs.cbegin(), m_state.tabs.cend(), [id](const BrowserTab& t) { return t.id == id; });
    if (tab != m_state.tabs.cend()) {
        m_closed.push({tab->url, tab->title});
    }
}

std::optional<qint64> TabsController::reopenClosedTab()
{
    const std::optional<ClosedTab> tab = m_closed.pop();
    if (!tab) {
        return std::nullopt;
    }
    try {
        const qint64 id = newTab(tab->url);
        setTitle(id, tab->title);
        return id;
    } catch (...) {
        // A failed write keeps the tab for the next try.
        m_closed.push(*tab);
        throw;
    }
}

void TabsController::setTitle(qint64 id, const QString& title)
{
    // The engine reports one title several times in a load; only a change is written.
    const std::optional<BrowserTab> known = tab(id);
    if (known && known->title == title) {
        return;
    }
    TabUpdate update;
    update.title = title;
    m_tables.updateTab(id, update);
    reload();
}

void TabsController::setUrl(qint64 id, const QString& address)
{
    const QString url = withoutUserInfo(address);
    const std::optional<BrowserTab> known = tab(id);
    if (known && known->url == url) {
        return;
    }
    TabUpdate update;
    update.url = url;
    update.favicon = FaviconStore::iconFor(url);
    m_tables.updateTab(id, update);
    reload();
}

void TabsController::setFavicon(qint64 id, const QString& fileAddress)
{
    const std::optional<BrowserTab> known = tab(id);
    if (!known || known->favicon == fileAddress) {
        return;
    }
    TabUpdate update;
    update.favicon = fileAddress;
    m_tables.updateTab(id, update);
    reload();
}

void TabsController::navigateActive(const QString& address, const std::optional<QString>& title)
{
    const QString url = withoutUserInfo(address);
    if (!m_state.activeId) {
        return;
    }
    // The page reports the address it was sent to once more when it has loaded it.
    const std::optional<BrowserTab> active = m_state.active();
    if (active && active->url == url && !active->asleep && (!title || *title == active->title)) {
        return;
    }
    TabUpdate update;
    update.url = url;
    // The site's icon as far as it is known; the page's own follows once the engine has it.
    update.favicon = FaviconStore::iconFor(url);
    update.title = title;
    update.asleep = false;
    update.touchActive = true;
    m_tables.updateTab(*m_state.activeId, update);
    reload();
}

void TabsController::sleepStale()
{
    const qint64 now = Clock::nowMs();
    const std::optional<BrowserTab> active = m_state.active();
    m_tables.transaction([&] {
        for (const BrowserTab& tab : m_state.tabs) {
            const bool isActive = active && active->id == tab.id;
            if (isActive || tab.asleep || tab.isHome() || now - tab.lastActive < kStaleAfterMs) {
                continue;
            }
            TabUpdate update;
            update.asleep = true;
            m_tables.updateTab(tab.id, update);
        }
    });
    reload();
}

} // namespace brindle
