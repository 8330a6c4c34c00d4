#include "qml_registration.h"

#include "boot_gate.h"
#include "browser/page_host.h"
#include "browser/web_profile.h"
#include "popup_shortcuts.h"
#include "shell/app_container.h"
#include "shell/chrome_network_guard.h"
#include "shell/page_media_pictures.h"
#include "sliced_incubation.h"

#include <QPointer>
#include <QQmlEngine>

namespace brindle {

namespace {

QPointer<AppContainer> currentContainer;
QPointer<BootGate> currentGate;

// Every engine asks for the singletons afresh, so a test can start the application again with a
// new container; the objects stay owned by C++.
template <typename T> QObject* owned(T* object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

} // namespace

void registerQmlSingletons(AppContainer* container, BootGate* gate)
{
    currentContainer = container;
    currentGate = gate;
    static const bool registered = [] {
        constexpr const char* uri = "Brindle.Core";
        qmlRegisterSingletonType<AppContainer>(uri, 1, 0, "Providers",
                                               [](QQmlEngine*, QJSEngine*) { return owned(currentContainer.data()); });
        qmlRegisterSingletonType<BootGate>(uri, 1, 0, "Boot",
                                           [](QQmlEngine*, QJSEngine*) { return owned(currentGate.data()); });
        // The shell owns the page host; QML reaches it and its parts through the shell.
        qmlRegisterUncreatableType<PageHost>(uri, 1, 0, "PageHost", QStringLiteral("The shell owns the page host"));
        qmlRegisterAnonymousType<PageNavigation>(uri, 1);
        qmlRegisterAnonymousType<PageCredentials>(uri, 1);
        qmlRegisterAnonymousType<PageDeveloper>(uri, 1);
        qmlRegisterAnonymousType<PagePictures>(uri, 1);
        qmlRegisterAnonymousType<PageEditing>(uri, 1);
        qmlRegisterAnonymousType<PageChrome>(uri, 1);
        // The vault's state and logins reach QML as values.
        qRegisterMetaType<CredentialVaultState>();
        qRegisterMetaType<SavedCredential>();
        return true;
    }();
    Q_UNUSED(registered);
}

void prepareChromeEngine(QQmlEngine* engine)
{
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    letPopupsHoldBackShortcuts();
    engine->setIncubationController(new SlicedIncubationController(engine));
    installChromeNetworkGuard(engine);
    // Asks for the profile only when a picture is wanted, so that start-up does not wait for it.
    engine->addImageProvider(QLatin1String(PageMediaPictureProvider::kProviderId),
                             new PageMediaPictureProvider([](QNetworkRequest& request) {
                                 if (currentContainer) {
                                     currentContainer->webProfile()->decorateRequest(request);
                                 }
                             }));
}

} // namespace brindle
