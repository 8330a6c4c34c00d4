#include "qml_registration.h"

#include "boot_gate.h"
#include "browser/web_profile.h"
#include "popup_shortcuts.h"
#include "shell/app_container.h"
#include "shell/chrome_network_guard.h"
#include "shell/page_media_pictures.h"
#include "sliced_incubation.h"

#include <QPointer>
#include <QQmlEngine>

// The Brindle.Boot module's types, generated from this library's declarations. Its registration
// sits in an object file of this static library that nothing else refers to.
void qml_register_types_Brindle_Boot();

namespace brindle {

void exposeQmlSingletons(AppContainer* container, BootGate* gate)
{
    // Referring to the module's registration links it in; it registers itself at start.
    volatile auto bootModule = &qml_register_types_Brindle_Boot;
    Q_UNUSED(bootModule);
    AppContainer::setQmlInstance(container);
    BootGate::setQmlInstance(gate);
}

void prepareChromeEngine(QQmlEngine* engine)
{
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    letPopupsHoldBackShortcuts();
    engine->setIncubationController(new SlicedIncubationController(engine));
    installChromeNetworkGuard(engine);
    // Asks for the profile only when a picture is wanted, so that start-up does not wait for it.
    engine->addImageProvider(
        QLatin1String(PageMediaPictureProvider::kProviderId),
        new PageMediaPictureProvider([engine = QPointer<QQmlEngine>(engine)](QNetworkRequest& request) {
            // The window's own profile: a private window's cookies stay in it.
            if (AppContainer* container = AppContainer::qmlInstanceFor(engine.data())) {
                container->webProfile()->decorateRequest(request);
            }
        }));
}

} // namespace brindle
