#pragma once

#include "page_host_ad_shield.h"
#include "page_host_bridge.h"
#include "page_host_certificates.h"
#include "page_host_chrome.h"
#include "page_host_context.h"
#include "page_host_credentials.h"
#include "page_host_developer.h"
#include "page_host_dialogs.h"
#include "page_host_editing.h"
#include "page_host_favicon.h"
#include "page_host_files.h"
#include "page_host_find.h"
#include "page_host_full_screen.h"
#include "page_host_media.h"
#include "page_host_menu.h"
#include "page_host_navigation.h"
#include "page_host_permissions.h"
#include "page_host_print.h"
#include "page_host_scripts.h"
#include "page_host_sign_in.h"
#include "page_host_view.h"
#include "page_host_zoom.h"

#include <QObject>
#include <QQmlWebChannel>

namespace brindle {

// The page host of one tab: the owner of the parts that look after one concern of the page
// each, and of the bridge the page scripts call. Every open tab has its own for as long as it
// lives; the web view that the shell's QML builds for the tab's page is attached to it while it
// exists, and every event of that view goes to the parts in C++.
class PageHost : public QObject {
    Q_OBJECT
    Q_PROPERTY(brindle::PageNavigation* navigation READ navigation CONSTANT)
    Q_PROPERTY(brindle::PageCredentials* credentials READ credentials CONSTANT)
    Q_PROPERTY(brindle::PageDeveloper* developer READ developer CONSTANT)
    Q_PROPERTY(brindle::PagePictures* pictures READ pictures CONSTANT)
    Q_PROPERTY(brindle::PageEditing* editing READ editing CONSTANT)
    Q_PROPERTY(brindle::PageChrome* chrome READ chrome CONSTANT)
    // The page is to be discarded: its view goes while hidden (and with it the renderer); the
    // next view loads the page's address again.
    Q_PROPERTY(bool viewReleased READ viewReleased NOTIFY viewReleasedChanged)
    // The page's questions for the user, asked over the page.
    Q_PROPERTY(brindle::PageDialogs* dialogs READ dialogs CONSTANT)
    Q_PROPERTY(brindle::PageFiles* files READ files CONSTANT)
    Q_PROPERTY(brindle::PageSignIn* signIn READ signIn CONSTANT)
    // Its requests for notifications, the location, the camera, ..., asked under the chrome.
    Q_PROPERTY(brindle::PagePermissions* permissions READ permissions CONSTANT)
    Q_PROPERTY(brindle::PageCertificates* certificates READ certificates CONSTANT)
    Q_PROPERTY(brindle::PageFullScreen* fullScreen READ fullScreen CONSTANT)
    Q_PROPERTY(brindle::PageFind* find READ find CONSTANT)
    Q_PROPERTY(brindle::PageZoom* zoom READ zoom CONSTANT)
    Q_PROPERTY(brindle::PagePrint* print READ print CONSTANT)
    Q_PROPERTY(brindle::PageAdShield* adShield READ adShield CONSTANT)
    Q_PROPERTY(brindle::PageMenu* menu READ menu CONSTANT)
    // The channel the web view carries the bridge on, in the isolated script world.
    Q_PROPERTY(QQmlWebChannel* channel READ channel CONSTANT)

public:
    explicit PageHost(const PageServices& services = {}, QObject* parent = nullptr);
    ~PageHost() override;

    PageNavigation* navigation() { return &m_navigation; }
    PageCredentials* credentials() { return &m_credentials; }
    PageDeveloper* developer() { return &m_developer; }
    PagePictures* pictures() { return &m_pictures; }
    PageEditing* editing() { return &m_editing; }
    PageChrome* chrome() { return &m_chrome; }
    PageDialogs* dialogs() { return &m_dialogs; }
    PageFiles* files() { return &m_files; }
    PageSignIn* signIn() { return &m_signIn; }
    PagePermissions* permissions() { return &m_permissions; }
    PageCertificates* certificates() { return &m_certificates; }
    PageFullScreen* fullScreen() { return &m_fullScreen; }
    PageFind* find() { return &m_find; }
    PageZoom* zoom() { return &m_zoom; }
    PagePrint* print() { return &m_print; }
    PageAdShield* adShield() { return &m_adShield; }
    PageMenu* menu() { return &m_menu; }
    PageFavicon* favicon() { return &m_favicon; }
    PageScripts* scripts() { return &m_scripts; }
    PageHostBridge* bridge() { return &m_bridge; }
    QQmlWebChannel* channel() { return &m_channel; }

    qint64 tabId() const { return m_context.tabId; }
    void setTabId(qint64 tabId) { m_context.tabId = tabId; }
    // Whether the page is on screen. While a web view is attached, its own visibility says.
    void setShown(bool shown) { m_context.shown = shown; }

    // The web view exists / is going away. `view` is a WebEngineView item of QML; without one
    // (a test driving a page of its own), the parts are told of the view's events directly.
    Q_INVOKABLE void attachView(QObject* view = nullptr);
    Q_INVOKABLE void detachView();

    bool hasView() const { return m_view.view() != nullptr; }
    // While hidden, the page rests in this state (see PageLifecycle); shown, it is active.
    void setHiddenLifecycle(PageLifecycle state);
    bool viewReleased() const { return m_viewReleased; }
    PageLifecycle lifecycle() const { return m_view.lifecycle(); }
    bool audible() const { return m_view.audible(); }
    // Shows the page that another page's new-window `request` carries, in place of the address
    // this page was about to load; false (and the address loads) when that cannot be done.
    bool openNewWindow(QObject* request);

    // For the shell's buttons; nothing without a web view.
    void goBack() { m_view.goBack(); }
    // The web view's own address, of the document it shows; empty without a view.
    QUrl shownAddress() const;
    void goForward() { m_view.goForward(); }
    void reload() { m_view.reload(); }
    void stop() { m_view.stop(); }

signals:
    void audibleChanged();
    void viewReleasedChanged();
    // The user left a page (an untrusted certificate's) and there is no page to go back to.
    void leftWithoutPage();

private:
    void registerHandlers();
    void followRequests();
    void pageLoaded(const QUrl& shownAddress);

    PageContext m_context;
    PageScripts m_scripts;
    PageNavigation m_navigation;
    PageCredentials m_credentials;
    PageDeveloper m_developer;
    PagePictures m_pictures;
    PageEditing m_editing;
    PageChrome m_chrome;
    PageDialogs m_dialogs;
    PageFiles m_files;
    PageSignIn m_signIn;
    PagePermissions m_permissions;
    PageCertificates m_certificates;
    PageFullScreen m_fullScreen;
    PageFind m_find;
    PageZoom m_zoom;
    PagePrint m_print;
    PageAdShield m_adShield;
    PageFavicon m_favicon;
    PageViewLink m_view;
    PageMenu m_menu;
    PageHostBridge m_bridge;
    QQmlWebChannel m_channel;
    bool m_viewReleased = false;
};

} // namespace brindle
