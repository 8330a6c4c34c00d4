#pragma once

#include "app_container.h"
#include "browser/page_host.h"
#include "core/navigation_input.h"
#include "providers/browser_tab.h"
#include "providers/history_controller.h"
#include "services/os_browser_integration.h"
#include "startup_settle.h"
#include "tab_pages.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QWebEngineDownloadRequest;

namespace brindle {

// The browser shell's state and actions: which of home panel and page is shown, the address
// field's text and focus, back and forward, tabs, the window title and addresses from the
// operating system. BrowserShell.qml draws it and forwards the user's actions. It owns the
// pages of the tabs (TabPages), follows the reports of the active tab's page and asks it to
// load, go back and forward, reload and stop.
class ShellController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brindle::AppContainer* container READ container WRITE setContainer NOTIFY containerChanged)
    Q_PROPERTY(brindle::OsBrowserIntegration* osIntegration MEMBER m_os)
    // The page host of the active tab, once the tabs are loaded; every feature that works on
    // "the page" works on this one.
    Q_PROPERTY(brindle::PageHost* pageHost READ pageHost NOTIFY pageHostChanged)
    // Every tab's page, one row each, for the page views.
    Q_PROPERTY(brindle::TabPages* pages READ pages NOTIFY containerChanged)
    // The phone layout is shown: the page's scrolling may hide its bottom bar and the page's
    // top edge colours its status strip. The desktop ignores both.
    Q_PROPERTY(bool phoneLayout READ phoneLayout WRITE setPhoneLayout NOTIFY phoneLayoutChanged)
    Q_PROPERTY(bool showHome READ showHome NOTIFY stateChanged)
    Q_PROPERTY(bool hasActiveTab READ hasActiveTab NOTIFY stateChanged)
    Q_PROPERTY(QString addressText READ addressText WRITE setAddressText NOTIFY addressTextChanged)
    Q_PROPERTY(bool addressFocused READ addressFocused WRITE setAddressFocused NOTIFY addressFocusChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY stateChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY stateChanged)
    Q_PROPERTY(bool backEnabled READ backEnabled NOTIFY stateChanged)
    // Progress has a signal of its own: it changes many times in every load, the rest of the
    // state a few times.
    Q_PROPERTY(double pageProgress READ pageProgress NOTIFY pageProgressChanged)
    Q_PROPERTY(bool pageLoading READ pageLoading NOTIFY pageProgressChanged)
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY windowTitleChanged)
    Q_PROPERTY(QVariantList suggestions READ suggestions NOTIFY suggestionsChanged)
    Q_PROPERTY(qint64 activeTabId READ activeTabId NOTIFY stateChanged)
    Q_PROPERTY(QString activeTabTitle READ activeTabTitle NOTIFY stateChanged)
    Q_PROPERTY(bool activeTabAwake READ activeTabAwake NOTIFY stateChanged)
    // Phone layout: the bottom bar is shown (the page's scrolling may hide it), and the colour
    // of the page's top edge for the status strip (invalid until the page reports one).
    Q_PROPERTY(bool bottomChromeVisible READ bottomChromeVisible NOTIFY stateChanged)
    Q_PROPERTY(QColor topColor READ topColor NOTIFY stateChanged)
    Q_PROPERTY(int tabCount READ tabCount NOTIFY stateChanged)
    // The window browses off the record (its container is a private window's scope): the chrome
    // and the home panel say so, and the title begins with "Private".
    Q_PROPERTY(bool privateWindow READ privateWindow NOTIFY containerChanged)

public:
    explicit ShellController(QObject* parent = nullptr);

    AppContainer* container() const { return m_container; }
    void setContainer(AppContainer* container);

    bool showHome() const { return m_showHome; }
    bool hasActiveTab() const { return activeTab().has_value(); }
    QString addressText() const { return m_addressText; }
    void setAddressText(const QString& text);
    bool addressFocused() const { return m_addressFocused; }
    void setAddressFocused(bool focused);
    bool canGoBack() const { return m_canGoBack; }
    bool canGoForward() const { return m_canGoForward; }
    // The chrome's back button also leads from a page without history back to the home panel.
    bool backEnabled() const { return m_canGoBack || !m_showHome; }
    double pageProgress() const { return m_showHome ? 0 : m_pageProgress; }
    bool pageLoading() const { return !m_showHome && m_pageLoading; }
    QString windowTitle() const { return m_lastWindowTitle; }
    QVariantList suggestions() const;
    qint64 activeTabId() const;
    QString activeTabTitle() const;
    bool activeTabAwake() const;
    bool bottomChromeVisible() const { return m_bottomChromeVisible; }
    QColor topColor() const { return m_topColor; }
    int tabCount() const;
    bool privateWindow() const
    {
        return m_container && m_container->webProfile()->storage() == WebProfile::Storage::OffTheRecord;
    }

    PageHost* pageHost() const { return m_pages ? m_pages->activePageHost() : nullptr; }
    TabPages* pages() const { return m_pages; }
    bool phoneLayout() const { return m_phoneLayout; }
    void setPhoneLayout(bool phone);

    // After the first frame: restore or start the tabs, then open the start-up address.
    Q_INVOKABLE void start();
    Q_INVOKABLE void go(const QString& text);
    Q_INVOKABLE void back();
    // The menu's "Home": the active tab shows the home panel.
    Q_INVOKABLE void goHome() { go(QString::fromLatin1(kHomeAddress)); }
    Q_INVOKABLE void forward();
    Q_INVOKABLE void newTab();
    // Ctrl+Shift+N and the menu: a private window opens beside this one.
    Q_INVOKABLE void openPrivateWindow() { m_container->requestPrivateWindow(); }
    Q_INVOKABLE void selectTab(qint64 id);
    Q_INVOKABLE void closeTab(qint64 id);
    Q_INVOKABLE void closeActiveTab();
    // The tabs sheet's "close all", after the user confirmed it.
    Q_INVOKABLE void closeAllTabs();
    // The most recently closed tab comes back at its address (Ctrl+Shift+T).
    Q_INVOKABLE void reopenClosedTab();
    Q_INVOKABLE void selectNextTab(int step);
    Q_INVOKABLE void reloadOrStop();
    // What the user typed or chose in the address field: the address is opened and the field
    // lets go of the focus, so the suggestions close and the page takes the keyboard.
    Q_INVOKABLE void submitAddress(const QString& text);
    Q_INVOKABLE void openHistorySuggestion(const QString& url);
    // Alt+Enter in the address field: the address opens in a new tab, selected.
    Q_INVOKABLE void openInNewTab(const QString& text);
    // Esc in the address field: the suggestions close (the typed text stays) ...
    Q_INVOKABLE void dismissSuggestions();
    // ... and then the field shows the page's address again, as it does when it loses the focus.
    Q_INVOKABLE void restoreAddress();
    Q_INVOKABLE void removeHistoryEntry(qint64 id);
    // Actions of the home panel, the favourite dialog and the tab rail. Failures are reported
    // through errorReported and leave the previous state.
    Q_INVOKABLE void addFavorite(const QString& title, const QString& url);
    // The removed favourite's title, for the undo toast ("" when nothing was removed).
    Q_INVOKABLE QString removeFavorite(qint64 id);
    // Puts the favourite removed last back in its place.
    Q_INVOKABLE void undoRemoveFavorite();
    Q_INVOKABLE void setRecentCollapsed(bool collapsed);
    Q_INVOKABLE void toggleVerticalTabsPinned();
    // Application came back to the foreground.
    Q_INVOKABLE void resumed();

    // The peek tab: the bar comes back, and the page is told so that it stops hiding it.
    Q_INVOKABLE void revealBottomChrome();

signals:
    void containerChanged();
    void stateChanged();
    void pageProgressChanged();
    void addressTextChanged();
    void addressFocusChanged();
    void windowTitleChanged();
    void suggestionsChanged();
    void pageHostChanged();
    void phoneLayoutChanged();
    // A failed action's text, for a toast.
    void errorReported(const QString& message);
    // A page's download began, saved as `fileName` in the downloads folder.
    void downloadStarted(const QString& fileName);
    // The address field should take (or give up) the keyboard focus.
    void focusAddressRequested(bool focus);

private:
    // Reports of the page host.
    void handlePageUrl(const QString& url);
    // The page handed a file over: the download service takes the engine's transfer, and the
    // address field goes back to the page, which stays as it was.
    void handleDownloadRequest(QWebEngineDownloadRequest* request);
    void handlePageTitle(const QString& title);
    void handleNavigationState(bool canGoBack, bool canGoForward);
    void handleLoadProgress(double progress, bool loading);
    void handleChromeVisibility(bool visible);
    void handleTopEdgeColor(const QColor& colour);
    // The page menu's search for the selected text, in a tab of its own in front.
    void searchInNewTab(const QString& query);
    void createPages();
    // Reports of a tab's page: the shown page's go to the shell, a hidden page's titles and
    // addresses to its own tab.
    void followPage(PageHost* host);
    template <typename Sender, typename Signal, typename Handler>
    void followWhileShown(PageHost* host, Sender* sender, Signal signal, Handler handler);
    // Another tab became the active one: back, forward, progress and the address are its page's.
    void activatePage();

    std::optional<BrowserTab> activeTab() const;
    void onTabsChanged();
    void syncFromActive();
    void showHomePanel();
    // Every change of what is shown brings the phone bar back and forgets the page's colour.
    void resetPhoneChrome();
    void updateWindowTitle(const std::optional<QString>& pageTitle = std::nullopt);
    QString searchTemplate() const;
    template <typename Action> void reportFailures(Action action);
    void openAddress(const QString& text);
    void loadInPage(const QString& url);
    // Tells the container when the start's first screen is complete.
    void settleStartupIf(bool settled);
    // What the address field shows while the user is not editing it.
    QString shownAddress() const;

    TabPages* m_pages = nullptr;
    bool m_phoneLayout = false;
    QPointer<AppContainer> m_container;
    QPointer<OsBrowserIntegration> m_os;
    bool m_showHome = true;
    QString m_addressText;
    bool m_addressFocused = false;
    QString m_addressQuery;
    bool m_canGoBack = false;
    bool m_canGoForward = false;
    double m_pageProgress = 0;
    bool m_pageLoading = false;
    StartupSettle m_startupSettle;
    QString m_lastWindowTitle;
    QString m_pageUrl; // the address the page itself last reported
    bool m_bottomChromeVisible = true;
    QColor m_topColor;
};

} // namespace brindle
