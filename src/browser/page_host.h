#pragma once

#include "chrome_auto_hide.h"
#include "media/page_media_json.h"
#include "providers/blacklist_controller.h"
#include "providers/bool_setting_controller.h"
#include "providers/credential_vault_controller.h"
#include "providers/dev_panel_sessions_controller.h"
#include "providers/history_controller.h"
#include "providers/tabs_controller.h"

#include <QColor>
#include <QFuture>
#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <map>
#include <optional>

namespace brindle {

// Receives the calls of Brindle's page scripts through the web channel (as "brindleHost"). The
// channel lives in the isolated script world only, so the page's own scripts cannot reach it.
class PageHostBridge : public QObject {
    Q_OBJECT

public:
    // Answers one call: the handler's name and the call's first argument.
    using Handler = std::function<QFuture<QJsonObject>(const QString& name, const QVariant& firstArgument)>;

    explicit PageHostBridge(Handler handler, QObject* parent = nullptr);

    // name: one of the brindleBrowser* handlers; only the first argument is read. The channel
    // hands the answer to the page once the future has it; an empty object means no answer.
    Q_INVOKABLE QFuture<QJsonObject> callHandler(const QString& name, const QVariantList& arguments);

private:
    Handler m_handler;
};

// The brain of the page host: the one web view of the active tab lives in QML (BrowserView.qml),
// which hands every event of the web view to this object and carries out what it asks for
// (load an address, run a script). Decisions, the finished-load sequence, progress, errors and
// the chrome auto-hide state live here.
class PageHost : public QObject {
    Q_OBJECT
    Q_PROPERTY(brindle::TabsController* tabs MEMBER m_tabs)
    Q_PROPERTY(brindle::HistoryController* history MEMBER m_history)
    Q_PROPERTY(brindle::DevPanelSessionsController* devSessions MEMBER m_devSessions)
    Q_PROPERTY(brindle::BlacklistController* blacklist MEMBER m_blacklist)
    Q_PROPERTY(brindle::BoolSettingController* adBlock MEMBER m_adBlock)
    Q_PROPERTY(brindle::BoolSettingController* popupBlock MEMBER m_popupBlock)
    // Fills and captures sign-in forms of secure pages; without it the credential bridge answers
    // nothing.
    Q_PROPERTY(brindle::CredentialVaultController* vault MEMBER m_vault)
    Q_PROPERTY(qint64 tabId MEMBER m_tabId)
    Q_PROPERTY(bool shown MEMBER m_shown)
    // Only the phone layout colours its status area after the page; the desktop leaves it off.
    Q_PROPERTY(bool sampleTopEdgeColor MEMBER m_sampleTopEdgeColor)
    // The process that renders the page, as the web view reports it (0: none yet).
    Q_PROPERTY(qint64 renderProcessPid MEMBER m_renderProcessPid)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY progressChanged)
    Q_PROPERTY(bool chromeVisible READ chromeVisible NOTIFY chromeVisibilityChanged)
    Q_PROPERTY(brindle::PageHostBridge* bridge READ bridge CONSTANT)

public:
    explicit PageHost(QObject* parent = nullptr);

    QString errorText() const { return m_error; }
    double progress() const { return m_progress; }
    bool loading() const { return m_loading; }
    bool chromeVisible() const { return m_chrome.visible(); }
    PageHostBridge* bridge() { return &m_bridge; }

    // Events of the web view, in the order it reports them.
    Q_INVOKABLE bool allowNavigation(const QUrl& address, bool isMainFrame);
    Q_INVOKABLE void handlePopup(const QUrl& address);
    Q_INVOKABLE void loadStarted();
    Q_INVOKABLE void loadProgress(int percent);
    Q_INVOKABLE void loadFailed(const QString& description);
    Q_INVOKABLE void loadStopped();
    // `address` as the load reports it, `shownAddress` the view's own.
    Q_INVOKABLE void loadFinished(const QUrl& address, const QUrl& shownAddress, const QString& title, bool canGoBack,
                                  bool canGoForward);
    Q_INVOKABLE void historyUpdated(const QUrl& address, bool canGoBack, bool canGoForward);
    Q_INVOKABLE void titleChanged(const QString& title);
    Q_INVOKABLE void scrollChanged(double y);
    // level: 0 info, 1 warning, 2 error, as the web view numbers them.
    Q_INVOKABLE void consoleMessage(int level, const QString& message);
    Q_INVOKABLE void downloadRequested(const QUrl& address, const QString& suggestedName);
    // The answer to scriptRequested with the same ticket.
    Q_INVOKABLE void scriptFinished(int ticket, const QVariant& result);
    // The web view exists / is going away. Without one, page operations give false at once and
    // scripts still waiting for an answer get none.
    Q_INVOKABLE void attachView();
    Q_INVOKABLE void detachView();

    // Operations for the shell. loadUrl is the one way an address reaches the web view: at
    // once while a view exists, otherwise as soon as one is attached.
    Q_INVOKABLE void loadUrl(const QString& address);
    // Loads the address asked for last again (the error panel's "Try again").
    Q_INVOKABLE void retry() { loadUrl(m_requestedAddress); }
    Q_INVOKABLE void revealChrome() { m_chrome.reveal(); }
    // The user's answer to a pop-up question: true allow once, false block the site, null nothing.
    Q_INVOKABLE void answerPopup(const QUrl& address, const QString& host, const QVariant& answer);
    // The user's answer to "Open another app?".
    Q_INVOKABLE void answerExternalApp(const QUrl& appUri, bool open);

    // The user's answer to "Save password?" for the login offered under offerId; an offer that a
    // newer one replaced, or one already answered, saves nothing. True when the login was saved.
    Q_INVOKABLE bool answerCredentialSave(int offerId, bool save);
    // The login the user picked (index into the offered user names; -1 for none). An answer that
    // comes after the page navigated away reaches nobody.
    Q_INVOKABLE void answerCredentialChoice(int requestId, int index);

    // Hands a non-web address to another application; gives the web fallback to load instead.
    std::optional<QUrl> handOffExternally(const QUrl& address);

    // Editing of the page field the in-app keyboard types into. The callbacks get whether the
    // page changed (false without a web view or when the script fails).
    using Done = std::function<void(bool)>;
    void insertTextIntoPage(const QString& text, Done done);
    void backspaceInPage(Done done);
    Q_INVOKABLE void insertTextIntoPage(const QString& text) { insertTextIntoPage(text, Done()); }
    Q_INVOKABLE void backspaceInPage() { backspaceInPage(Done()); }
    Q_INVOKABLE void enterInPage();
    Q_INVOKABLE void revealPageEditable();
    Q_INVOKABLE void blurPageEditable();
    // Stores a picture of the page for the tabs sheet (PNG); a null picture stores nothing.
    Q_INVOKABLE void saveTabPreview(const QImage& picture);

    // Page operations of the developer panel. Without a web view the texts are empty and an
    // evaluation fails with "No active webpage". An evaluation gets 5 seconds; a page still busy
    // after that is stuck in the script, so its renderer is ended and the page loaded again.
    using TextDone = std::function<void(const QString& text)>;
    using EvaluationDone = std::function<void(const QString& result, const QString& error)>;
    void getPageHtml(TextDone done);
    // The first characters of the page's markup (some 32 K), cut between two nodes: far quicker
    // than the whole on a large page. Empty when the page cannot give them apart from the whole.
    void getPageHtmlStart(TextDone done);
    void getStorageSnapshot(TextDone done);
    void getDomSnapshot(TextDone done);
    void evaluateDeveloperJavaScript(const QString& expression, EvaluationDone done);
    static constexpr int kEvaluationTimeoutMs = 5000;
    // The images and videos of the page, each list best first. Without a web view both lists
    // are empty; an answer that cannot be read gives the error's text.
    using MediaDone = std::function<void(const PageMedia& media, const QString& error)>;
    void extractPageMedia(MediaDone done);

    // The web view's renderer ended: by our own hand (the page loads again) or by a crash (the
    // error panel offers to try again).
    Q_INVOKABLE void renderProcessTerminated();

    // Blurs the page's focused element and takes the keyboard focus from the web view, so that
    // a field of the shell keeps it; focusCleared follows, also without a web view.
    Q_INVOKABLE void clearFocus();

signals:
    // To the shell.
    void urlChanged(const QString& address);
    void titleReported(const QString& title);
    void navigationState(bool canGoBack, bool canGoForward);
    void progressReported(double progress, bool loading);
    void webEditableFocus(bool active, const QString& inputType);
    void chromeVisibilityChanged(bool visible);
    void popupQuestion(const QUrl& address, const QString& host);
    void externalAppQuestion(const QUrl& appUri);
    void downloadOffered(const QUrl& address, const QString& suggestedName);
    void topEdgeColor(const QColor& colour);
    void focusCleared();
    // A sign-in form of a secure page was submitted: the shell asks "Save password?" and answers
    // with answerCredentialSave. The password stays here until then.
    void credentialSaveOffered(int offerId, const QString& origin, const QString& host, const QString& username);
    // A sign-in form was submitted while the vault is locked, so the login cannot be saved.
    void credentialVaultLocked();
    // The page's site (`origin`) has several logins; the shell lets the user pick with
    // answerCredentialChoice.
    void credentialChoiceRequested(int requestId, const QStringList& usernames, const QString& origin);
    // A write of history, tabs or the block list failed; the text says why.
    void storageFailed(const QString& message);
    // To the web view. ticket 0 wants no answer.
    void loadRequested(const QUrl& address);
    void stopRequested();
    void scriptRequested(const QString& source, int worldId, int ticket);
    void keyboardFocusReleaseRequested();
    void reloadRequested();
    void errorChanged();
    void progressChanged();

private:
    bool isBlacklisted(const QString& host) const;
    bool setting(const BoolSettingController* controller) const;
    using ScriptDone = std::function<void(const QVariant&)>;
    void runScript(const QString& name, int worldId, ScriptDone done = {});
    void runSource(const QString& source, int worldId, ScriptDone done);
    void runEditing(const QString& operation, const QString& text, ScriptDone done);
    void runForText(const QString& name, int worldId, TextDone done);
    void runForMarkup(const QString& name, TextDone done);
    bool endStuckRenderer();
    void measureOverflow();
    void sampleTopEdgeColor();
    QFuture<QJsonObject> onBridgeCall(const QString& name, const QVariant& argument);
    // Credential handlers (page_host_credentials.cpp).
    void injectCredentialBridge();
    enum class CredentialCall { Query, Capture };
    std::optional<QUrl> credentialPage(const QVariant& argument, CredentialCall call) const;
    QFuture<QJsonObject> queryCredential(const QVariant& argument);
    void captureCredential(const QVariant& argument);
    void forgetCredentialRequests();
    void setError(const QString& error);
    template <typename Write> void guardStorage(Write write);
    void requestLoad();
    void loadEnded();
    void recordVisit(const QString& address, const QString& title);

    QPointer<TabsController> m_tabs;
    QPointer<HistoryController> m_history;
    QPointer<DevPanelSessionsController> m_devSessions;
    QPointer<BlacklistController> m_blacklist;
    QPointer<BoolSettingController> m_adBlock;
    QPointer<BoolSettingController> m_popupBlock;
    QPointer<CredentialVaultController> m_vault;
    qint64 m_tabId = 0;
    bool m_shown = true;
    bool m_sampleTopEdgeColor = false;
    bool m_viewAttached = false;
    qint64 m_renderProcessPid = 0;
    // The renderer is being ended on purpose; its end reloads the page instead of failing it.
    bool m_restartingRenderer = false;
    // Counts the loads the view started: an evaluation's document is replaced when it changes.
    int m_loadsStarted = 0;
    // A renderer of this view has ended; the pages of the one that replaced it lack the
    // profile's document-creation scripts.
    bool m_rendererReplaced = false;
    int m_lastTicket = 0;
    std::map<int, ScriptDone> m_pendingScripts;
    QString m_error;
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
    // The document the credential bridge may speak for: the web view's own address after its
    // last finished load, none while another load is under way.
    QUrl m_documentAddress;
    // The document a load under way is leaving. A submitted form starts that load itself, and
    // the engine may report its start before the capture the form sent on its way out.
    QUrl m_leavingDocumentAddress;
    // Proves that a credential call comes from the bridge this host injected into the top
    // document's isolated world; nothing else ever sees it.
    const QString m_credentialKey;
    struct CredentialOffer {
        int id = 0;
        QString origin;
        QString username;
        QString password;
    };
    std::optional<CredentialOffer> m_credentialOffer;
    int m_lastCredentialRequest = 0;
    struct CredentialChoice {
        QList<SavedCredential> credentials;
        QPromise<QJsonObject> answer;
    };
    std::map<int, CredentialChoice> m_credentialChoices;
    PageHostBridge m_bridge;
    ChromeAutoHide m_chrome;
};

} // namespace brindle
