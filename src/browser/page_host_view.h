#pragma once

#include <QJSValue>
#include <QList>
#include <QMetaEnum>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWebEngineCertificateError>
#include <QWebEngineFullScreenRequest>

class QWebEngineLoadingInfo;
class QWebEngineNavigationRequest;

namespace brindle {

class PageChrome;
class PageEditing;
class PageNavigation;
class PageScripts;

// The lifecycle states of a page, numbered as WebEngineView.LifecycleState numbers them. A frozen
// page keeps its document but runs nothing; a discarded one keeps no renderer and loads again
// when it is shown.
enum class PageLifecycle { Active = 0, Frozen = 1, Discarded = 2 };

// The page host's side of the one web view (the WebEngineView item of the shell's QML): its
// events go straight to the parts, and the parts' requests (load, stop, run a script) straight
// to it, without passing through QML code. The item's class is private to Qt WebEngine, so it
// is reached through its meta-object: its properties, their change signals and its invokables.
class PageViewLink : public QObject {
    Q_OBJECT

public:
    PageViewLink(PageScripts& scripts, PageNavigation& navigation, PageChrome& chrome, PageEditing& editing,
                 QObject* parent = nullptr);

    QObject* view() const { return m_view; }
    // False when `view` is not a web view whose events could be followed.
    bool attach(QObject* view);
    void detach();
    bool shown() const;

    // The state the page should rest in while it is hidden; a shown page is always active (the
    // engine wakes it as it is shown). The engine's own discarding brings Qt WebEngine 6.4 down
    // (a crash inside the view as it swaps its contents), so a page to be discarded is frozen
    // here and its view released by the page host's owner.
    void setHiddenLifecycle(PageLifecycle state);
    PageLifecycle lifecycle() const;
    // Sound came from the page in the last moments.
    bool audible() const;
    // Opens the page that the engine's new-window `request` carries in this view; false without
    // a view.
    bool openNewWindow(QObject* request);

    void goBack() { invoke("goBack"); }
    void goForward() { invoke("goForward"); }
    void reload() { invoke("reload"); }
    void stop() { invoke("stop"); }
    void exitFullScreen() { invoke("fullScreenCancelled"); }
    // Answers the view's request for a feature (named as its Feature value is).
    void answerPermission(const QUrl& securityOrigin, const QByteArray& engineFeature, bool granted);
    // One of the view's WebAction values, by its name ("Copy", "DownloadLinkToDisk").
    void triggerWebAction(const char* action);

signals:
    // The view was shown or hidden (with the window or the page area around it).
    void shownChanged();
    void audibleChanged();
    // The page's questions for the user, passed on as the view asks them (each is answered on
    // the object it comes with; the three requests' classes are private to Qt WebEngine).
    void javaScriptDialogRequested(QObject* request);
    void fileDialogRequested(QObject* request);
    void authenticationDialogRequested(QObject* request);
    void certificateError(const QWebEngineCertificateError& error);
    void fullScreenRequested(const QWebEngineFullScreenRequest& request);
    // The view's own signal, whose Feature argument arrives as its number; passed on as
    // permissionRequested with the value's name.
    void featurePermissionRequested(const QUrl& securityOrigin, int feature);
    void permissionRequested(const QUrl& securityOrigin, const QByteArray& engineFeature);
    void contextMenuRequested(QObject* request);
    // The view names another icon (an image://favicon/ address, empty while there is none) for
    // the page at `pageAddress`.
    void iconChanged(const QUrl& icon, const QUrl& pageAddress);

private slots:
    void handleLoadingChanged(const QWebEngineLoadingInfo& info);
    void handleNavigationRequest(QWebEngineNavigationRequest* request);
    void handleLoadProgress();
    void handleTitle();
    void handleUrl();
    void handleIcon();
    void handleScrollPosition();
    void handleRenderProcessPid();
    void handleRenderProcessTerminated();
    void handleAudible();
    void applyLifecycle();

private:
    bool follow(const char* property, const char* slot);
    bool followSignal(const char* name, const char* slot);
    bool passOn(const char* name);
    void invoke(const char* method);
    QMetaEnum featureEnum() const;
    void runScript(const QString& source, int worldId, int ticket);
    void load(const QUrl& address);

    PageScripts& m_scripts;
    PageNavigation& m_navigation;
    PageChrome& m_chrome;
    PageEditing& m_editing;
    QPointer<QObject> m_view;
    PageLifecycle m_hiddenLifecycle = PageLifecycle::Active;
    QList<QMetaObject::Connection> m_connections;
    // Makes the web view's answer callback for one script: it hands the result to
    // PageScripts::scriptFinished with the script's ticket.
    QJSValue m_answerFor;
};

} // namespace brindle
