#pragma once

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QWebEngineLoadingInfo;
class QWebEngineNavigationRequest;

namespace brindle {

class PageChrome;
class PageEditing;
class PageNavigation;
class PageScripts;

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

    void goBack() { invoke("goBack"); }
    void goForward() { invoke("goForward"); }
    void reload() { invoke("reload"); }
    void stop() { invoke("stop"); }

signals:
    // The view was shown or hidden (with the window or the page area around it).
    void shownChanged();

private slots:
    void handleLoadingChanged(const QWebEngineLoadingInfo& info);
    void handleNavigationRequest(QWebEngineNavigationRequest* request);
    void handleLoadProgress();
    void handleTitle();
    void handleUrl();
    void handleScrollPosition();
    void handleRenderProcessPid();
    void handleRenderProcessTerminated();

private:
    bool follow(const char* property, const char* slot);
    bool followSignal(const char* name, const char* slot);
    void invoke(const char* method);
    void runScript(const QString& source, int worldId, int ticket);
    void load(const QUrl& address);

    PageScripts& m_scripts;
    PageNavigation& m_navigation;
    PageChrome& m_chrome;
    PageEditing& m_editing;
    QPointer<QObject> m_view;
    QList<QMetaObject::Connection> m_connections;
    // Makes the web view's answer callback for one script: it hands the result to
    // PageScripts::scriptFinished with the script's ticket.
    QJSValue m_answerFor;
};

} // namespace brindle
