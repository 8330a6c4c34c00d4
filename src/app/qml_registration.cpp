#include "qml_registration.h"

#include "app_container.h"
#include "boot_gate.h"

#include <QQmlEngine>

namespace brindle {

void registerQmlSingletons(AppContainer* container, BootGate* gate)
{
    constexpr const char* uri = "Brindle.Core";
    qmlRegisterSingletonInstance(uri, 1, 0, "Providers", container);
    qmlRegisterSingletonInstance(uri, 1, 0, "Boot", gate);
}

} // namespace brindle
