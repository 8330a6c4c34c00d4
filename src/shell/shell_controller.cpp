/*
 * Joins the tabs, their pages and the browser chrome: user actions change the tab list first, then
 * the shell's own fields, then ask the shown page to load. Pages report back through connections
 * made once per page; reports of the shown page update the shell, while those of hidden pages are
 * dropped or written to their own tab. What is shown is derived from the active tab by
 * syncFromActive after an action and by onTabsChanged after other changes. Work that can throw
 * runs inside reportFailures. setContainer has to come before start and the tab actions, which use
 * the container unchecked.
 */
#include "shell_controller.h"

#include "app_container.h"
#include "browser/filter_cosmetics.h"
#include "browser/web_engine_download.h"
#include "core/errors.h"
#include "core/navigation_input.h"
#include "services/os_browser_integration.h"
#include "window_title.h"

#include <utility>

namespace brindle {

ShellController::ShellController(QObject* parent) : QObject(parent)
{
    // The progress shown depends on whether a page is shown at all.
    connect(this, &ShellController::stateChanged, this, &ShellController::pageProgressChanged);
}

// Storage failures become a message for the user; nothing unwinds into the QML engine.
template <typename Action> void ShellController::reportFailures(Action action)
{
    // A throw skips the rest of the action, so the order inside each action counts: the tab or
    // storage call goes first, and the fields and signals after it stay untouched when it fails.
    try {
        action();
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
    }
}

void ShellController::setContainer(AppContainer* container)
{
    // A null container set before any other equals the empty m_container and ends here, so nothing
    // below runs without one.
    if (container == m_container) {
        return;
    }
    m_container = container;
    // First: the tabs' pages follow each new tab list before the shell reads it.
    if (!m_pages) {
        createPages();
    }
    connect(m_container->tabs(), &TabsController::stateChanged, this, &ShellController::onTabsChanged);
    connect(m_container->history(), &HistoryController::stateChanged, this, &ShellController::suggestionsChanged);
    emit containerChanged();
}

void ShellController::createPages()
{
    // The page services are read once, here: whether logins are offered for saving and icons kept
    // is settled by privateWindow() at this moment. The shell is the parent and so owns the pages.
    m_pages = new TabPages(m_container->tabs(),
                           PageServices{.tabs = m_container->tabs(),
                                        .history = m_container->history(),
                                        .devSessions = m_container->devPanelSessions(),
                                        .blacklist = m_container->blacklist(),
                                        .adBlock = m_container->adBlockEnabled(),
                                        .popupBlock = m_container->popupBlockEnabled(),
                                        .vault = m_container->credentialVault(),
                                        .tables = &m_container->browsingTables(),
                                        .tabPictures = m_container->tabPictures(),
                                        .offersToSaveLogins = !privateWindow(),
                                        .keepsIcons = !privateWindow(),
                                        .sitePermissions = m_container->sitePermissions()},
                           m_container->liveTabPages(), m_container->memoryPressure(), this);
    // The layout may have been set before there were pages; setPhoneLayout only stored it then.
    m_pages->setSampleTopEdgeColor(m_phoneLayout);
    connect(m_pages, &TabPages::pageHostAdded, this, &ShellController::followPage);
    connect(m_pages, &TabPages::activePageHostChanged, this, &ShellController::activatePage);
    connect(m_container->webProfile(), &WebProfile::downloadRequested, this, &ShellController::handleDownloadRequest);
    // Last, so that the hosts made for tabs already in the list are announced to followPage and
    // activatePage, which are connected by now.
    m_pages->followTabs();
}

template <typename Sender, typename Signal, typename Handler>
void ShellController::followWhileShown(PageHost* host, Sender* sender, Signal signal, Handler handler)
{
    // Which page is shown is asked at each report, not at connection time. A switch of tabs
    // therefore needs no reconnecting, and what a hidden page reports through here is lost;
    // activatePage reads the current values when that page is shown.
    connect(sender, signal, this, [this, host, handler](const auto&... arguments) {
        if (host == pageHost()) {
            (this->*handler)(arguments...);
        }
    });
}

void ShellController::followPage(PageHost* host)
{
    FilterCosmetics::addHandler(*host->bridge(), *m_container->activeFilters(), *m_container->adBlockEnabled());
    connect(host, &PageHost::leftWithoutPage, this, [this, host] {
        if (host == pageHost()) {
            goHome();
        }
    });
    PageNavigation* navigation = host->navigation();
    // handlePageUrl writes to the active tab, so it may run for the shown page only. A hidden page
    // that moves on would otherwise overwrite the address of the tab in front; its own tab is
    // found by id instead.
    connect(navigation, &PageNavigation::urlChanged, this, [this, host](const QString& url) {
        if (host == pageHost()) {
            handlePageUrl(url);
        } else {
            reportFailures([&] { m_container->tabs()->setUrl(host->tabId(), url); });
        }
    });
    connect(navigation, &PageNavigation::titleReported, this, [this, host](const QString& title) {
        if (host == pageHost()) {
            handlePageTitle(title);
        } else {
            reportFailures([&] { m_container->tabs()->setTitle(host->tabId(), title); });
        }
    });
    // No test for the shown page: the icon is stored by the host's tab id, which is right for
    // hidden pages too.
    connect(host->favicon(), &PageFavicon::stored, this,
            [this, host](const QString&, const QString& fileAddress, bool firstForSite) {
                reportFailures([&] {
                    m_container->tabs()->setFavicon(host->tabId(), fileAddress);
                    // The history's rows of that site show the icon from now on.
                    if (firstForSite) {
                        m_container->history()->reload();
                    }
                });
            });
    followWhileShown(host, navigation, &PageNavigation::navigationState, &ShellController::handleNavigationState);
    followWhileShown(host, navigation, &PageNavigation::progressReported, &ShellController::handleLoadProgress);
    // Passed on from hidden pages as well, unlike progress and navigation state.
    connect(navigation, &PageNavigation::errorReported, this, &ShellController::errorReported);
    followWhileShown(host, host->chrome(), &PageChrome::chromeVisibilityChanged,
                     &ShellController::handleChromeVisibility);
    followWhileShown(host, host->chrome(), &PageChrome::topEdgeColor, &ShellController::handleTopEdgeColor);
    // The profile is shared and can outlive a page. With the host as the connection's context, Qt
    // ends the connection when the host is destroyed, so the captured pointer is not used after
    // that.
    connect(m_container->webProfile(), &WebProfile::resourceBlocked, host,
            [host](const QUrl& firstParty) { host->adShield()->noteBlocked(firstParty, host->shownAddress()); });
    followWhileShown(host, host->menu(), &PageMenu::searchRequested, &ShellController::searchInNewTab);
}

// Reads the page's state afresh, since followWhileShown dropped its reports while it was hidden.
// Without a host everything falls back to false, 0 and an empty address. canGoBack and
// canGoForward are announced by stateChanged, which is not emitted here.
void ShellController::activatePage()
{
    PageHost* host = pageHost();
    const PageNavigation* navigation = host ? host->navigation() : nullptr;
    m_canGoBack = navigation && navigation->canGoBack();
    m_canGoForward = navigation && navigation->canGoForward();
    m_pageProgress = navigation ? navigation->progress() : 0;
    m_pageLoading = navigation && navigation->loading();
    // The chrome shows and stores a page's address without the user info it may carry.
    m_pageUrl = navigation ? withoutUserInfo(navigation->address()) : QString();
    if (host) {
        // A page shown again comes with the chrome around it, as a page does after its load.
        host->chrome()->revealChrome();
    }
    emit pageHostChanged();
    emit pageProgressChanged();
}

void ShellController::setPhoneLayout(bool phone)
{
    if (phone == m_phoneLayout) {
        return;
    }
    m_phoneLayout = phone;
    if (m_pages) {
        m_pages->setSampleTopEdgeColor(phone);
    }
    emit phoneLayoutChanged();
}

// Gives a copy, or nothing when there is no container or no active tab. Callers may keep it while
// the tab list changes under them.
std::optional<BrowserTab> ShellController::activeTab() const
{
    return m_container ? m_container->tabs()->state().active() : std::nullopt;
}

qint64 ShellController::activeTabId() const { return activeTab() ? activeTab()->id : 0; }
QString ShellController::activeTabTitle() const { return activeTab() && !m_showHome ? activeTab()->title : QString(); }
int ShellController::tabCount() const
{
    return m_container ? static_cast<int>(m_container->tabs()->state().tabs.size()) : 0;
}

bool ShellController::activeTabAwake() const { return activeTab() && !activeTab()->asleep; }

QString ShellController::searchTemplate() const { return m_container->searchEngine()->state(); }

// Built anew at each read from the history, m_addressQuery and the focus. The query is kept apart
// from the field's text so that the suggestions can close while the text stays.
QVariantList ShellController::suggestions() const
{
    QVariantList list;
    if (!m_container) {
        return list;
    }
    for (const HistoryItem& item :
         historySuggestionsFor(m_container->history()->state(), m_addressQuery, m_addressFocused)) {
        list.append(QVariant::fromValue(item));
    }
    return list;
}

void ShellController::setAddressText(const QString& text)
{
    if (text == m_addressText) {
        return;
    }
    m_addressText = text;
    emit addressTextChanged();
    // Only text set while the field has the focus counts as typed. An address set for a page while
    // the user is elsewhere leaves the query alone.
    if (m_addressFocused) {
        m_addressQuery = text;
        emit suggestionsChanged();
    }
}

void ShellController::setAddressFocused(bool focused)
{
    if (focused == m_addressFocused) {
        return;
    }
    // Set before the text below is restored: setAddressText would otherwise still see a focused
    // field and take the page's address as a new query.
    m_addressFocused = focused;
    m_addressQuery = focused ? m_addressText : QString();
    // Text typed and left (a click into the page, another field) is dropped for the page's own.
    if (!focused) {
        setAddressText(shownAddress());
    }
    emit addressFocusChanged();
    emit suggestionsChanged();
}

void ShellController::loadInPage(const QString& url)
{
    if (PageHost* host = pageHost()) {
        host->navigation()->loadUrl(url);
    }
}

void ShellController::start()
{
    // If loading the tabs fails, the message is sent and the start goes on, so an address handed
    // over by the system is still opened.
    reportFailures([this] {
        m_container->tabs()->load();
        syncFromActive();
    });
    if (m_os) {
        connect(m_os, &OsBrowserIntegration::incomingUri, this, [this](const QUrl& url) { go(url.toString()); });
        if (const std::optional<QUrl> initial = m_os->getInitialUri()) {
            go(initial->toString());
        }
    }
    // After the initial address, because go may have turned the home panel into a page or back.
    // The value passed is true when a page of an awake tab is on show.
    settleStartupIf(m_startupSettle.begin(!m_showHome && activeTabAwake()));
}

void ShellController::settleStartupIf(bool settled)
{
    if (settled && m_container) {
        m_container->settleStartup();
    }
}

// Follows an action that chose the tab on purpose, so the field takes the tab's address even while
// it has the focus; onTabsChanged spares typed text. Without an active tab the shell keeps what it
// shows.
void ShellController::syncFromActive()
{
    const std::optional<BrowserTab> tab = activeTab();
    if (!tab) {
        return;
    }
    m_showHome = tab->isHome();
    resetPhoneChrome();
    setAddressText(tab->isHome() ? QString() : tab->url);
    emit stateChanged();
    updateWindowTitle();
}

void ShellController::onTabsChanged()
{
    const std::optional<BrowserTab> tab = activeTab();
    if (!tab) {
        return;
    }
    const bool home = tab->isHome();
    const QString text = home ? QString() : tab->url;
    // With a page shown and "qt" half typed, a new address in the tab changes neither home nor the
    // field: the focus holds the second test back, and only stateChanged goes out. A change to the
    // home panel empties the field even then.
    if (home != m_showHome || (!m_addressFocused && m_addressText != text)) {
        m_showHome = home;
        if (home) {
            resetPhoneChrome();
        }
        if (home || !m_addressFocused) {
            setAddressText(text);
        }
    }
    emit stateChanged();
}

// Emits nothing itself; each caller sends stateChanged afterwards, and has to, or the bar and the
// status strip keep their old look.
void ShellController::resetPhoneChrome()
{
    m_bottomChromeVisible = true;
    m_topColor = QColor();
}

void ShellController::showHomePanel()
{
    settleStartupIf(m_startupSettle.homeShown());
    // The page view goes; the next page reports its own address.
    m_pageUrl.clear();
    m_showHome = true;
    resetPhoneChrome();
    setAddressText({});
    emit stateChanged();
    updateWindowTitle();
}

void ShellController::go(const QString& text)
{
    reportFailures([&] { openAddress(text); });
}

void ShellController::openAddress(const QString& text)
{
    const QString target = resolveNavigationInput(text, searchTemplate());
    if (target == QLatin1String(kHomeAddress)) {
        m_container->tabs()->navigateActive(target, QString());
        showHomePanel();
        return;
    }
    // The tab comes first: if this throws, the home panel or page on show stays, the field keeps
    // its text and nothing is loaded.
    m_container->tabs()->navigateActive(target);
    m_showHome = false;
    resetPhoneChrome();
    setAddressText(withoutUserInfo(target));
    emit stateChanged();
    updateWindowTitle();
    loadInPage(target);
}

void ShellController::back()
{
    if (m_showHome) {
        return;
    }
    // The page's own history goes first; once it is used up, the tab itself moves to the home
    // address. On the home panel there is nothing further back.
    if (m_canGoBack && pageHost()) {
        pageHost()->goBack();
        return;
    }
    reportFailures([this] {
        m_container->tabs()->navigateActive(QString::fromLatin1(kHomeAddress));
        showHomePanel();
    });
}

void ShellController::forward()
{
    if (!m_showHome && m_canGoForward && pageHost()) {
        pageHost()->goForward();
    }
}

void ShellController::newTab()
{
    reportFailures([this] {
        m_container->tabs()->newTab();
        showHomePanel();
        // After showHomePanel, so the field is already empty when it is asked to take the focus. A
        // failed newTab asks for no focus.
        emit focusAddressRequested(true);
    });
}

void ShellController::searchInNewTab(const QString& query)
{
    // The query does not pass through resolveNavigationInput, so selected text that looks like an
    // address is searched for, not opened.
    reportFailures([&] { m_container->tabs()->newTab(searchAddress(query, searchTemplate())); });
}

void ShellController::selectTab(qint64 id)
{
    // Choosing the tab already in front must not run syncFromActive, which would replace text
    // being typed.
    if (id == activeTabId()) {
        return;
    }
    reportFailures([this, id] {
        m_container->tabs()->selectTab(id);
        syncFromActive();
    });
}

void ShellController::closeTab(qint64 id)
{
    reportFailures([this, id] {
        m_container->tabs()->closeTab(id);
        // The closed tab may have been the active one, so what is shown is read again from
        // whichever tab is active now.
        syncFromActive();
    });
}

void ShellController::closeAllTabs()
{
    reportFailures([this] {
        m_container->tabs()->closeAllTabs();
        syncFromActive();
    });
}

void ShellController::reopenClosedTab()
{
    reportFailures([this] {
        if (m_container->tabs()->reopenClosedTab()) {
            // Cleared before syncFromActive, whose stateChanged then carries the new values. A
            // later report from the page that it can go back differs from these and gets through
            // handleNavigationState.
            m_canGoBack = m_canGoForward = false;
            syncFromActive();
        }
    });
}

void ShellController::closeActiveTab()
{
    if (const std::optional<BrowserTab> tab = activeTab()) {
        closeTab(tab->id);
    }
}

void ShellController::selectNextTab(int step)
{
    const QList<BrowserTab>& tabs = m_container->tabs()->state().tabs;
    const std::optional<BrowserTab> tab = activeTab();
    if (!tab || tabs.size() < 2) {
        return;
    }
    qsizetype index = 0;
    while (index < tabs.size() && tabs[index].id != tab->id) {
        ++index;
    }
    // In C++ the remainder of a negative number is negative, hence the added size and second
    // remainder. With 3 tabs, step -1 from index 0 gives -1, then 2, then 2: the last tab. Step 1
    // from index 2 gives 0, then 3, then 0: the first.
    const qsizetype next = ((index + step) % tabs.size() + tabs.size()) % tabs.size();
    selectTab(tabs[next].id);
}

void ShellController::reloadOrStop()
{
    PageHost* host = pageHost();
    if (m_showHome || !host) {
        return;
    }
    if (m_pageLoading) {
        host->stop();
    } else {
        host->reload();
    }
}

void ShellController::submitAddress(const QString& text)
{
    m_addressQuery.clear();
    go(text);
    // After go: the page view the address needs exists now and can take the keyboard.
    emit focusAddressRequested(false);
}

void ShellController::openHistorySuggestion(const QString& url)
{
    setAddressText(url);
    submitAddress(url);
}

void ShellController::openInNewTab(const QString& text)
{
    reportFailures([&] {
        const QString target = resolveNavigationInput(text, searchTemplate());
        m_addressQuery.clear();
        m_container->tabs()->newTab(target);
        m_canGoBack = m_canGoForward = false;
        syncFromActive();
    });
    // Outside the action, so the field is asked to give up the focus even when opening the tab
    // failed.
    emit focusAddressRequested(false);
}

void ShellController::dismissSuggestions()
{
    // Focus and text stay as they are; the next change of the text fills the query again through
    // setAddressText.
    m_addressQuery.clear();
    emit suggestionsChanged();
}

void ShellController::restoreAddress()
{
    setAddressText(shownAddress());
    // After the text: a focused field takes every new text as its query.
    m_addressQuery.clear();
    emit suggestionsChanged();
}

QString ShellController::shownAddress() const
{
    const std::optional<BrowserTab> tab = activeTab();
    // Taken from the tab, not from m_pageUrl, so it also holds for a tab whose page has not
    // reported an address yet.
    return m_showHome || !tab || tab->isHome() ? QString() : tab->url;
}

void ShellController::removeHistoryEntry(qint64 id)
{
    reportFailures([this, id] { m_container->history()->remove(id); });
}

void ShellController::addFavorite(const QString& title, const QString& url)
{
    reportFailures([&] { m_container->favorites()->add(title, url); });
}

QString ShellController::removeFavorite(qint64 id)
{
    QString title;
    reportFailures([&] {
        if (const auto removed = m_container->favorites()->remove(id)) {
            // A favourite without a title is named by its address, which leaves the empty result
            // for a removal that found nothing or failed.
            title = removed->title.isEmpty() ? removed->url : removed->title;
        }
    });
    return title;
}

void ShellController::undoRemoveFavorite()
{
    reportFailures([&] { m_container->favorites()->undoRemove(); });
}

void ShellController::setRecentCollapsed(bool collapsed)
{
    reportFailures([&] { m_container->recentCollapsed()->set(collapsed); });
}

void ShellController::toggleVerticalTabsPinned()
{
    reportFailures([&] {
        BoolSettingController* pinned = m_container->verticalTabsPinned();
        pinned->set(!pinned->state());
    });
}

void ShellController::resumed()
{
    // A failure here is reported and does not keep the wallpaper from being refreshed.
    reportFailures([this] { m_container->tabs()->sleepStale(); });
    // The automatic wallpaper may be due for a change, and the catalogue for a sync.
    m_container->currentWallpaper()->refresh();
}

void ShellController::handlePageUrl(const QString& url)
{
    m_pageUrl = withoutUserInfo(url);
    // Text being typed is left alone, but the tab below still gets the new address; the field
    // catches up when it loses the focus. No load is asked for, since the page is already there.
    if (!m_addressFocused) {
        setAddressText(m_pageUrl);
    }
    reportFailures([&] { m_container->tabs()->navigateActive(m_pageUrl); });
}

void ShellController::handleDownloadRequest(QWebEngineDownloadRequest* request)
{
    if (request->url().isEmpty()) {
        return;
    }
    reportFailures([&] {
        DownloadHistoryService* downloads = m_container->downloadHistory();
        const DownloadItem started = downloads->start(new WebEngineDownload(request, downloads));
        // A download that comes back from start in any other state is not announced as begun.
        if (started.state == DownloadState::inProgress) {
            emit downloadStarted(started.fileName);
        }
        // Opening a file's address has already put it into the tab and the field, though the page
        // never moved. Example: the page shows A, the user enters file B, and openAddress stores
        // B; here the page's last report, A, is put back in both. An empty m_pageUrl means there
        // is no page to return to.
        if (!m_pageUrl.isEmpty()) {
            if (!m_addressFocused) {
                setAddressText(m_pageUrl);
            }
            m_container->tabs()->navigateActive(m_pageUrl);
        }
    });
}

void ShellController::handlePageTitle(const QString& title)
{
    if (const std::optional<BrowserTab> tab = activeTab()) {
        reportFailures([&] { m_container->tabs()->setTitle(tab->id, title); });
    }
    // The title is handed over directly, so the window shows it even if storing it in the tab
    // failed.
    updateWindowTitle(title);
}

void ShellController::handleNavigationState(bool canGoBack, bool canGoForward)
{
    // stateChanged makes QML read many properties again, so a report that changes nothing ends
    // here.
    if (canGoBack == m_canGoBack && canGoForward == m_canGoForward) {
        return;
    }
    m_canGoBack = canGoBack;
    m_canGoForward = canGoForward;
    emit stateChanged();
}

void ShellController::handleChromeVisibility(bool visible)
{
    if (m_phoneLayout && visible != m_bottomChromeVisible) {
        m_bottomChromeVisible = visible;
        emit stateChanged();
    }
}

void ShellController::handleTopEdgeColor(const QColor& colour)
{
    // A report that arrives after the home panel came up must not colour its status strip, which
    // resetPhoneChrome has just cleared.
    if (m_phoneLayout && !m_showHome && colour != m_topColor) {
        m_topColor = colour;
        emit stateChanged();
    }
}

void ShellController::revealBottomChrome()
{
    if (!m_bottomChromeVisible) {
        // Set before the page is told, so that the page's own report of a visible chrome finds
        // nothing to change in handleChromeVisibility.
        m_bottomChromeVisible = true;
        emit stateChanged();
        if (PageHost* host = pageHost()) {
            host->chrome()->revealChrome();
        }
    }
}

void ShellController::handleLoadProgress(double progress, bool loading)
{
    // Kept even while the home panel is shown; pageProgress() and pageLoading() hide the values
    // there.
    m_pageProgress = progress;
    m_pageLoading = loading;
    emit pageProgressChanged();
    settleStartupIf(m_startupSettle.pageReport(loading));
}

void ShellController::updateWindowTitle(const std::optional<QString>& pageTitle)
{
    QString title = windowTitleFor(activeTab(), m_showHome, pageTitle);
    if (privateWindow()) {
        title = m_container->l10n()->state().t(QStringLiteral("privateWindow")) + QStringLiteral(" - ") + title;
    }
    // Compared with the prefix already added, since m_lastWindowTitle holds the finished title.
    // Pages may repeat a title, and neither QML nor the system window is told again.
    if (title == m_lastWindowTitle) {
        return;
    }
    m_lastWindowTitle = title;
    emit windowTitleChanged();
    if (m_os) {
        m_os->setWindowTitle(title);
    }
}

} // namespace brindle
