#pragma once

#include "page_host_context.h"
#include "page_host_scripts.h"
#include "providers/blacklist_controller.h"
#include "providers/bool_setting_controller.h"
#include "providers/credential_vault_controller.h"
#include "providers/dev_panel_sessions_controller.h"
#include "providers/history_controller.h"
#include "providers/site_permissions_controller.h"
#include "providers/tabs_controller.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <optional>

namespace brindle {

class BrowsingTables;
class TabPictures;

// The controllers a page host works with; any of them may be missing (a test's page host),
// and then what it would do is left out.
struct PageServices {
    TabsController* tabs = nullptr;
    HistoryController* history = nullptr;
    DevPanelSessionsController* devSessions = nullptr;
    BlacklistController* blacklist = nullptr;
    BoolSettingController* adBlock = nullptr;
    BoolSettingController* popupBlock = nullptr;
    CredentialVaultController* vault = nullptr;
    // Where the pages' sites keep their zoom levels; none: the profile's.
    BrowsingTables* tables = nullptr;
    // Where the pictures of the pages' tabs are kept; none: nowhere.
    TabPictures* tabPictures = nullptr;
    // A submitted sign-in may be offered for saving; a window that leaves no trace only fills.
    bool offersToSaveLogins = true;
    // The sites' icons are kept in the profile; a window that leaves no trace keeps none.
    bool keepsIcons = true;
    SitePermissionsController* sitePermissions = nullptr;
};

// The page's navigations and loads: which navigation and pop-up may go ahead, the one way an
// address reaches the web view, the load's progress and error, the finished-load reports to the
// shell (address, title, back and forward, history), downloads and the renderer's end.
class PageNavigation : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    // The address whose load failed, which the error text names.
    Q_PROPERTY(QString errorAddress READ errorAddress NOTIFY errorChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY progressChanged)
    // The page's own address as it last reported it; unlike the address field, never what the
    // user is typing.
    Q_PROPERTY(QString address READ address NOTIFY urlChanged)

public:
    PageNavigation(const PageContext& context, PageScripts& scripts, const PageServices& services,
                   QObject* parent = nullptr);

    QString errorText() const { return m_error; }
    QString errorAddress() const { return m_errorAddress; }
    double progress() const { return m_progress; }
    bool loading() const { return m_loading; }
    int loadsStarted() const { return m_loadsStarted; }
    // What the page last told the shell: its back and forward availability and its address;
    // a tab that becomes the shown one again starts from them.
    bool canGoBack() const { return m_canGoBack; }
    bool canGoForward() const { return m_canGoForward; }
    QString address() const { return m_address; }

    // Events of the web view, in the order it reports them.
    bool allowNavigation(const QUrl& address, bool isMainFrame);
    Q_INVOKABLE void handlePopup(const QUrl& address) { considerPopup(address, nullptr); }
    // The engine's request for a new window (a WebEngineNewWindowRequest): one the user started
    // opens a tab, in the background where asked; any other is decided as a pop-up. A tab opened
    // for it in front may take the request over (popupTabOpened).
    Q_INVOKABLE void handleNewWindow(QObject* request);
    // The user asked for `address` in a tab of its own (the page menu).
    void openInNewTab(const QUrl& address, bool background);
    void handleLoadStarted();
    void handleLoadProgress(int percent);
    // Only for loads that got no page: a server's own error page (404, 500) loads as any other.
    void handleLoadFailed(const QString& description, const QUrl& address);
    void handleLoadStopped();
    // `address` as the load reports it, `shownAddress` the view's own.
    void handleLoadFinished(const QUrl& address, const QUrl& shownAddress, const QString& title, bool canGoBack,
                            bool canGoForward);
    void handleHistoryUpdate(const QUrl& address, bool canGoBack, bool canGoForward);
    void handleTitle(const QString& title);
    // The address asked for did not replace the page after all (the user stayed on a page that
    // asked before it was left, or refused an untrusted certificate): the page still shown, at
    // `shownAddress`, is what the shell shows again, without an error over it.
    void returnToShownPage(const QUrl& shownAddress);
    // The engine offers a file: the page stays, the file goes to the shell.
    // The web view's renderer ended: by our own hand (the page loads again) or by a crash (the
    // error panel offers to try again).
    void handleRenderProcessTerminated();
    qint64 renderProcessPid() const { return m_renderProcessPid; }
    void setRenderProcessPid(qint64 pid) { m_renderProcessPid = pid; }
    // Ends a renderer stuck in a script; true when its end will load the page again.
    bool endStuckRenderer();

    void attachView();
    // The view is about to show a page that another page opened for it (its new-window request):
    // the address asked for before is not loaded any more, the page's own load is awaited instead.
    void adoptOpenedPage(const QUrl& address);
    // Without a view, an address asked for (or else the page's own) waits for the next one; the
    // error and the progress are forgotten, as a new view starts without them.
    void detachView();

    // loadUrl is the one way an address reaches the web view: at once while a view exists,
    // otherwise as soon as one is attached.
    Q_INVOKABLE void loadUrl(const QString& address);
    // Loads the address asked for last again (the error panel's "Try again").
    Q_INVOKABLE void retry() { loadUrl(m_requestedAddress); }
    // The user's answer to a pop-up question: true allow once, false block the site, null nothing.
    Q_INVOKABLE void answerPopup(const QUrl& address, const QString& host, const QVariant& answer);
    // The user's answer to "Open another app?".
    Q_INVOKABLE void answerExternalApp(const QUrl& appUri, bool open);
    // Hands a non-web address to another application; gives the web fallback to load instead.
    std::optional<QUrl> handOffExternally(const QUrl& address);

signals:
    // To the shell.
    void urlChanged(const QString& address);
    void titleReported(const QString& title);
    void navigationState(bool canGoBack, bool canGoForward);
    void progressReported(double progress, bool loading);
    void popupQuestion(const QUrl& address, const QString& host);
    // A tab was opened and selected for the engine's new-window `request`, still unanswered; its
    // page can open the request in its view while this signal is delivered.
    void popupTabOpened(QObject* request);
    void externalAppQuestion(const QUrl& appUri);
    // A write of history, tabs or the block list failed; the text says why.
    void errorReported(const QString& message);
    // To the other parts of the page host: a load began; a page finished loading (the shell
    // has had its reports), for the scripts that follow it.
    void loadBegan();
    void pageLoaded(const QUrl& shownAddress);
    // To the web view.
    void loadRequested(const QUrl& address);
    void stopRequested();
    void reloadRequested();
    void errorChanged();
    void progressChanged();

private:
    void considerPopup(const QUrl& requested, QObject* request);
    // The address a new tab opens for `requested`: itself, a non-web address's web fallback after
    // the hand-off, or none.
    std::optional<QUrl> webAddressFor(const QUrl& requested);
    // A tab in front for `address`; `request`, when given, is offered to its page.
    void openTab(const QUrl& address, QObject* request);
    void reportNavigationState(bool canGoBack, bool canGoForward);
    bool isBlacklisted(const QString& host) const;
    bool setting(const BoolSettingController* controller) const;
    void setError(const QString& error);
    template <typename Write> void guardStorage(Write write);
    void requestLoad();
    void loadEnded();
    void recordVisit(const QString& address, const QString& title);

    const PageContext& m_context;
    PageScripts& m_scripts;
    QPointer<TabsController> m_tabs;
    QPointer<HistoryController> m_history;
    QPointer<BlacklistController> m_blacklist;
    QPointer<BoolSettingController> m_adBlock;
    QPointer<BoolSettingController> m_popupBlock;
    bool m_viewAttached = false;
    qint64 m_renderProcessPid = 0;
    // The renderer is being ended on purpose; its end reloads the page instead of failing it.
    bool m_restartingRenderer = false;
    // Counts the loads the view started: an evaluation's document is replaced when it changes.
    int m_loadsStarted = 0;
    // A renderer of this view has ended; the pages of the one that replaced it lack the
    // profile's document-creation scripts.
    bool m_rendererReplaced = false;
    QString m_error;
    QString m_errorAddress;
    // The page's address as the engine last reported it.
    QString m_address;
    QString m_requestedAddress;
    // Waiting for the view to attach before the requested address can go to it.
    bool m_loadPending = false;
    // The requested address went to the view, and its load has not ended yet.
    bool m_awaitingRequested = false;
    // The view reported a load started and not yet its end.
    bool m_viewLoading = false;
    // The requested address goes to the view once the running load has ended.
    bool m_loadAfterStop = false;
    double m_progress = 0;
    bool m_loading = false;
    bool m_canGoBack = false;
    bool m_canGoForward = false;
};

} // namespace brindle
