#include "page_host.h"

#include "core/browsing_tables.h"

#include <QQmlEngine>
#include <QWebEngineScript>

namespace brindle {

PageHost::PageHost(const PageServices& services, QObject* parent)
    : QObject(parent), m_scripts(this), m_navigation(m_context, m_scripts, services, this),
      m_credentials(m_context, m_scripts, services.vault, services.offersToSaveLogins, this),
      m_developer(m_context, m_scripts, m_navigation, services.devSessions, this),
      m_pictures(m_context, m_scripts, services.tabPictures, this), m_editing(m_scripts, this),
      m_chrome(m_context, m_scripts, this), m_dialogs(this), m_files(this), m_signIn(this),
      m_permissions(services.sitePermissions, this), m_certificates(this), m_fullScreen(this), m_find(this),
      m_zoom(services.tables ? *services.tables : BrowsingTables::profile(), this), m_print(this), m_adShield(this),
      m_favicon(this), m_view(m_scripts, m_navigation, m_chrome, m_editing, this), m_menu(m_view, m_navigation, this),
      m_bridge(this), m_channel(this)
{
    connect(&m_navigation, &PageNavigation::loadBegan, this, [this] {
        m_credentials.forgetCredentialRequests();
        m_chrome.loadStarted();
        // What the page asked before belongs to a document the user is leaving.
        m_dialogs.cancel();
        m_signIn.cancel();
        m_permissions.refuseAll();
        m_certificates.loadStarted();
        m_find.close();
        m_adShield.loadStarted();
        m_menu.close();
    });
    connect(&m_navigation, &PageNavigation::pageLoaded, this, &PageHost::pageLoaded);
    // The level of the address asked for applies from the start of its load; a redirect to
    // another host changes it when the page reports its address.
    connect(&m_navigation, &PageNavigation::loadRequested, &m_zoom, &PageZoom::showAddress);
    connect(&m_navigation, &PageNavigation::urlChanged, this,
            [this](const QString& address) { m_zoom.showAddress(QUrl(address)); });
    connect(&m_zoom, &PageZoom::errorReported, &m_navigation, &PageNavigation::errorReported);
    if (services.keepsIcons) {
        connect(&m_view, &PageViewLink::iconChanged, this, [this](const QUrl& icon, const QUrl& pageAddress) {
            m_favicon.handleIcon(qmlEngine(m_view.view()), icon, pageAddress.toString());
        });
    }
    connect(&m_favicon, &PageFavicon::errorReported, &m_navigation, &PageNavigation::errorReported);
    connect(&m_view, &PageViewLink::shownChanged, this, [this] { setShown(m_view.shown()); });
    connect(&m_view, &PageViewLink::audibleChanged, this, &PageHost::audibleChanged);
    registerHandlers();
    followRequests();
    m_channel.registerObject(QStringLiteral("brindleHost"), &m_bridge);
}

// A tab's page may go before its view (with the shell, as the window closes): the view must not
// keep carrying the channel that goes with it.
PageHost::~PageHost()
{
    if (QObject* view = m_view.view()) {
        view->setProperty("webChannel", QVariant::fromValue<QQmlWebChannel*>(nullptr));
    }
    detachView();
}

// Each name the page scripts call, and the part that answers it.
void PageHost::registerHandlers()
{
    m_bridge.addHandler(QStringLiteral("brindleBrowserCredentialQuery"),
                        [this](const QVariant& argument) { return m_credentials.queryCredential(argument); });
    m_bridge.addNotice(QStringLiteral("brindleBrowserCredentialCapture"),
                       [this](const QVariant& argument) { m_credentials.captureCredential(argument); });
    m_bridge.addNotice(QStringLiteral("brindleBrowserWebInputFocus"),
                       [this](const QVariant& argument) { m_chrome.handleInputFocus(argument); });
    m_bridge.addNotice(QStringLiteral("brindleBrowserChromeScroll"),
                       [this](const QVariant& argument) { m_chrome.handleFrameScroll(argument); });
    m_bridge.addNotice(QStringLiteral("brindleBrowserChromeTouch"),
                       [this](const QVariant& argument) { m_chrome.handleTouch(argument); });
}

// The view's questions for the user, each to the part that asks it.
void PageHost::followRequests()
{
    connect(&m_view, &PageViewLink::javaScriptDialogRequested, &m_dialogs, &PageDialogs::handleRequest);
    connect(&m_view, &PageViewLink::fileDialogRequested, &m_files, &PageFiles::handleRequest);
    connect(&m_view, &PageViewLink::authenticationDialogRequested, &m_signIn, &PageSignIn::handleRequest);
    connect(&m_view, &PageViewLink::certificateError, &m_certificates, &PageCertificates::handleError);
    connect(&m_view, &PageViewLink::fullScreenRequested, &m_fullScreen, &PageFullScreen::handleRequest);
    connect(&m_view, &PageViewLink::permissionRequested, &m_permissions, &PagePermissions::handleRequest);
    connect(&m_permissions, &PagePermissions::answered, &m_view, &PageViewLink::answerPermission);
    connect(&m_view, &PageViewLink::contextMenuRequested, &m_menu, &PageMenu::handleRequest);
    connect(&m_fullScreen, &PageFullScreen::exitRequested, &m_view, &PageViewLink::exitFullScreen);
    connect(&m_navigation, &PageNavigation::urlChanged, &m_certificates, &PageCertificates::pageAddressChanged);
    connect(&m_dialogs, &PageDialogs::stayed, &m_navigation,
            [this] { m_navigation.returnToShownPage(shownAddress()); });
    // A refused certificate leaves for the page shown before it: the engine has put its error
    // page in the history in the refused page's place, so that is one step back. Without a page
    // before it, the shell goes home.
    connect(&m_certificates, &PageCertificates::leaveRequested, this, [this](const QUrl& refused) {
        const QUrl shown = shownAddress();
        if (shown != refused && !shown.isEmpty()) {
            m_navigation.returnToShownPage(shown);
        } else if (m_view.view() && m_view.view()->property("canGoBack").toBool()) {
            m_view.goBack();
        } else {
            emit leftWithoutPage();
        }
    });
    connect(&m_navigation, &PageNavigation::errorChanged, &m_certificates, [this] {
        if (!m_navigation.errorText().isEmpty()) {
            m_certificates.loadFailed();
        }
    });
}

// The bridges go in after the shell has had the load's reports, in this order.
void PageHost::pageLoaded(const QUrl& shownAddress)
{
    m_credentials.documentLoaded(shownAddress);
    m_credentials.injectCredentialBridge();
    m_scripts.run(QStringLiteral("web_input_focus"), QWebEngineScript::ApplicationWorld);
    m_chrome.pageLoaded();
}

QUrl PageHost::shownAddress() const { return m_view.view() ? m_view.view()->property("url").toUrl() : QUrl(); }

void PageHost::attachView(QObject* view)
{
    if (view && m_view.attach(view)) {
        setShown(m_view.shown());
        m_find.attach(view);
        m_zoom.attach(view);
        m_print.attach(view);
    }
    m_scripts.attach();
    m_navigation.attachView();
}

void PageHost::setHiddenLifecycle(PageLifecycle state)
{
    m_view.setHiddenLifecycle(state);
    const bool released = state == PageLifecycle::Discarded;
    if (released != m_viewReleased) {
        m_viewReleased = released;
        emit viewReleasedChanged();
    }
}

bool PageHost::openNewWindow(QObject* request)
{
    if (!request || !hasView()) {
        return false;
    }
    const QUrl address = request->property("requestedUrl").toUrl();
    m_navigation.adoptOpenedPage(address);
    if (m_view.openNewWindow(request)) {
        return true;
    }
    m_navigation.loadUrl(address.toString());
    return false;
}

void PageHost::detachView()
{
    // Answered while the view can still hear it.
    m_permissions.refuseAll();
    m_view.detach();
    m_find.detach();
    m_zoom.detach();
    m_print.detach();
    m_navigation.detachView();
    m_credentials.viewDetached();
    m_chrome.viewDetached();
    m_dialogs.cancel();
    m_files.cancel();
    m_signIn.cancel();
    m_fullScreen.viewDetached();
    m_menu.close();
    m_scripts.detach();
}

} // namespace brindle
