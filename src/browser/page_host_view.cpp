#include "page_host_view.h"

#include "log.h"
#include "page_host_chrome.h"
#include "page_host_editing.h"
#include "page_host_navigation.h"
#include "page_host_scripts.h"

#include <QJSEngine>
#include <QMetaMethod>
#include <QPointF>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>

namespace brindle {

PageViewLink::PageViewLink(PageScripts& scripts, PageNavigation& navigation, PageChrome& chrome, PageEditing& editing,
                           QObject* parent)
    : QObject(parent), m_scripts(scripts), m_navigation(navigation), m_chrome(chrome), m_editing(editing)
{
    connect(&m_scripts, &PageScripts::scriptRequested, this, &PageViewLink::runScript);
    connect(&m_navigation, &PageNavigation::loadRequested, this, &PageViewLink::load);
    connect(&m_navigation, &PageNavigation::stopRequested, this, &PageViewLink::stop);
    connect(&m_navigation, &PageNavigation::reloadRequested, this, &PageViewLink::reload);
    connect(this, &PageViewLink::featurePermissionRequested, this, [this](const QUrl& origin, int feature) {
        emit permissionRequested(origin, QByteArray(featureEnum().valueToKey(feature)));
    });
    connect(&m_editing, &PageEditing::keyboardFocusReleaseRequested, this, [this] {
        if (m_view) {
            m_view->setProperty("focus", false);
        }
    });
}

bool PageViewLink::attach(QObject* view)
{
    detach();
    QJSEngine* engine = view ? qjsEngine(view) : nullptr;
    if (!engine) {
        return false;
    }
    m_view = view;
    QJSEngine::setObjectOwnership(&m_scripts, QJSEngine::CppOwnership);
    m_answerFor =
        engine
            ->evaluate(QStringLiteral("(function (scripts) { return function (ticket) {"
                                      " return function (result) { scripts.scriptFinished(ticket, result) } } })"))
            .call({engine->newQObject(&m_scripts)});
    const bool followed =
        followSignal("loadingChanged", SLOT(handleLoadingChanged(QWebEngineLoadingInfo))) &&
        followSignal("navigationRequested", SLOT(handleNavigationRequest(QWebEngineNavigationRequest*))) &&
        follow("loadProgress", SLOT(handleLoadProgress())) && follow("title", SLOT(handleTitle())) &&
        follow("url", SLOT(handleUrl())) && follow("icon", SLOT(handleIcon())) &&
        follow("scrollPosition", SLOT(handleScrollPosition())) &&
        follow("renderProcessPid", SLOT(handleRenderProcessPid())) &&
        followSignal("renderProcessTerminated", SLOT(handleRenderProcessTerminated())) &&
        follow("recentlyAudible", SLOT(handleAudible())) && passOn("javaScriptDialogRequested") &&
        passOn("fileDialogRequested") && passOn("authenticationDialogRequested") && passOn("certificateError") &&
        passOn("fullScreenRequested") && passOn("featurePermissionRequested") && passOn("contextMenuRequested");
    m_connections.append(connect(view, SIGNAL(visibleChanged()), this, SIGNAL(shownChanged())));
    // On the next turn: the engine learns of the new visibility from the item after this signal's
    // receivers, and a page it still counts as visible cannot be frozen.
    m_connections.append(connect(view, SIGNAL(visibleChanged()), this, SLOT(applyLifecycle()), Qt::QueuedConnection));

    if (!followed || !m_answerFor.isCallable()) {
        qCWarning(lcBrowser, "The page host cannot follow this web view's events");
        detach();
        return false;
    }
    handleRenderProcessPid();
    applyLifecycle();
    return true;
}

void PageViewLink::detach()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_connections)) {
        disconnect(connection);
    }
    m_connections.clear();
    m_answerFor = QJSValue();
    m_view = nullptr;
}

bool PageViewLink::shown() const { return !m_view || m_view->property("visible").toBool(); }

// A property's change signal, to a slot that reads the property again.
bool PageViewLink::follow(const char* property, const char* slot)
{
    const QMetaObject* meta = m_view->metaObject();
    const QMetaMethod notify = meta->property(meta->indexOfProperty(property)).notifySignal();
    // SLOT() prefixes the signature with the code of its kind.
    const QMetaMethod handler =
        metaObject()->method(metaObject()->indexOfSlot(QMetaObject::normalizedSignature(slot + 1).constData()));
    const QMetaObject::Connection connection = connect(m_view, notify, this, handler);
    m_connections.append(connection);
    return bool(connection);
}

// A signal known by its name alone; its arguments must match the slot's, or the slot takes none.
bool PageViewLink::followSignal(const char* name, const char* slot)
{
    const QMetaObject* meta = m_view->metaObject();
    const QMetaMethod handler =
        metaObject()->method(metaObject()->indexOfSlot(QMetaObject::normalizedSignature(slot + 1).constData()));
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() == QMetaMethod::Signal && method.name() == name) {
            const QMetaObject::Connection connection = connect(m_view, method, this, handler);
            if (connection) {
                m_connections.append(connection);
                return true;
            }
        }
    }
    return false;
}

void PageViewLink::setHiddenLifecycle(PageLifecycle state)
{
    m_hiddenLifecycle = state;
    applyLifecycle();
}

PageLifecycle PageViewLink::lifecycle() const
{
    return m_view ? static_cast<PageLifecycle>(m_view->property("lifecycleState").toInt()) : PageLifecycle::Discarded;
}

bool PageViewLink::audible() const { return m_view && m_view->property("recentlyAudible").toBool(); }

void PageViewLink::applyLifecycle()
{
    if (!m_view || shown()) {
        return;
    }
    const PageLifecycle target =
        m_hiddenLifecycle == PageLifecycle::Discarded ? PageLifecycle::Frozen : m_hiddenLifecycle;
    if (lifecycle() != target) {
        m_view->setProperty("lifecycleState", static_cast<int>(target));
    }
}

bool PageViewLink::openNewWindow(QObject* request)
{
    if (!m_view || !request) {
        return false;
    }
    // The view's class is private to Qt WebEngine, so its pointer is handed over by type name.
    QObject* view = m_view;
    return QMetaObject::invokeMethod(request, "openIn", QGenericArgument("QQuickWebEngineView*", &view));
}

// The view's signal of this name to this link's signal of the same name, directly: a request
// must be taken before the view's signal returns, or the view shows its own dialog. The view's
// argument types are its private classes, which a checked connection would refuse for QObject*;
// each is a QObject (or the same public type), so the argument reaches the parts as it is.
bool PageViewLink::passOn(const char* name)
{
    const QMetaObject* meta = m_view->metaObject();
    int source = -1;
    for (int index = meta->methodOffset(); index < meta->methodCount() && source < 0; ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() == QMetaMethod::Signal && method.name() == name) {
            source = index;
        }
    }
    int target = -1;
    for (int index = metaObject()->methodOffset(); index < metaObject()->methodCount() && target < 0; ++index) {
        if (metaObject()->method(index).name() == name) {
            target = index;
        }
    }
    if (source < 0 || target < 0) {
        return false;
    }
    const QMetaObject::Connection connection = QMetaObject::connect(m_view, source, this, target, Qt::DirectConnection);
    m_connections.append(connection);
    return bool(connection);
}

void PageViewLink::invoke(const char* method)
{
    if (m_view) {
        QMetaObject::invokeMethod(m_view, method);
    }
}

QMetaEnum PageViewLink::featureEnum() const
{
    const QMetaObject* meta = m_view ? m_view->metaObject() : nullptr;
    return meta ? meta->enumerator(meta->indexOfEnumerator("Feature")) : QMetaEnum();
}

void PageViewLink::answerPermission(const QUrl& securityOrigin, const QByteArray& engineFeature, bool granted)
{
    const QMetaEnum features = featureEnum();
    bool known = false;
    const int feature = features.isValid() ? features.keyToValue(engineFeature.constData(), &known) : -1;
    if (!known) {
        return;
    }
    // The Feature type is private to Qt WebEngine: the value goes by the parameter's type name.
    const QMetaObject* meta = m_view->metaObject();
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.name() == "grantFeaturePermission" && method.parameterCount() == 3) {
            method.invoke(m_view, Q_ARG(QUrl, securityOrigin),
                          QGenericArgument(method.parameterTypeName(1).constData(), &feature), Q_ARG(bool, granted));
            return;
        }
    }
}

// The action's type is the view's private enum; the value is handed over under the method's own
// name for it.
void PageViewLink::triggerWebAction(const char* action)
{
    if (!m_view) {
        return;
    }
    const QMetaObject* meta = m_view->metaObject();
    const int value = meta->enumerator(meta->indexOfEnumerator("WebAction")).keyToValue(action);
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (value >= 0 && method.name() == "triggerWebAction" && method.parameterCount() == 1) {
            method.invoke(m_view, Qt::DirectConnection,
                          QGenericArgument(method.parameterTypeName(0).constData(), &value));
            return;
        }
    }
    qCWarning(lcBrowser, "The web view has no action %s", action);
}

void PageViewLink::load(const QUrl& address)
{
    if (m_view) {
        m_view->setProperty("url", address);
    }
}

void PageViewLink::runScript(const QString& source, int worldId, int ticket)
{
    if (!m_view) {
        return;
    }
    const QJSValue answer = ticket == 0 ? QJSValue() : m_answerFor.call({QJSValue(ticket)});
    QMetaObject::invokeMethod(m_view, "runJavaScript", Q_ARG(QString, source), Q_ARG(quint32, quint32(worldId)),
                              Q_ARG(QJSValue, answer));
}

void PageViewLink::handleLoadingChanged(const QWebEngineLoadingInfo& info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        m_navigation.handleLoadStarted();
        return;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        // The engine calls a page that came with an error status a failed load, yet shows the
        // server's own page; that page is the answer, as in every browser.
        if (info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain) {
            m_navigation.handleLoadFailed(info.errorString(), info.url());
            return;
        }
        [[fallthrough]];
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        m_navigation.handleLoadFinished(info.url(), m_view->property("url").toUrl(),
                                        m_view->property("title").toString(), m_view->property("canGoBack").toBool(),
                                        m_view->property("canGoForward").toBool());
        return;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        m_navigation.handleLoadStopped();
        return;
    }
}

void PageViewLink::handleNavigationRequest(QWebEngineNavigationRequest* request)
{
    if (!m_navigation.allowNavigation(request->url(), request->isMainFrame())) {
        request->reject();
    }
}

void PageViewLink::handleLoadProgress() { m_navigation.handleLoadProgress(m_view->property("loadProgress").toInt()); }

void PageViewLink::handleTitle() { m_navigation.handleTitle(m_view->property("title").toString()); }

void PageViewLink::handleUrl()
{
    m_navigation.handleHistoryUpdate(m_view->property("url").toUrl(), m_view->property("canGoBack").toBool(),
                                     m_view->property("canGoForward").toBool());
}

void PageViewLink::handleIcon() { emit iconChanged(m_view->property("icon").toUrl(), m_view->property("url").toUrl()); }

void PageViewLink::handleScrollPosition()
{
    m_chrome.handleScroll(static_cast<int>(m_view->property("scrollPosition").toPointF().y()));
}

void PageViewLink::handleRenderProcessPid()
{
    m_navigation.setRenderProcessPid(m_view->property("renderProcessPid").toLongLong());
}

void PageViewLink::handleAudible() { emit audibleChanged(); }

void PageViewLink::handleRenderProcessTerminated() { m_navigation.handleRenderProcessTerminated(); }

} // namespace brindle
