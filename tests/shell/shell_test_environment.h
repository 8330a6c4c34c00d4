#pragma once

#include "app/boot_gate.h"
#include "services/secure_key_store.h"
#include "shell/app_container.h"
#include "support/temp_profile.h"

#include <QQmlEngine>

namespace brindle::test {

// What every view test of the shell stands on: a temporary profile, the Providers container and
// the boot gate registered for QML, the embedded fonts, and one chrome engine. One engine serves
// every view of a test, since the Providers instance may only ever meet one engine.
struct ShellTestEnvironment {
    ShellTestEnvironment();

    TempProfile profile;
    // The vault of the container never reaches the user's keyring.
    InMemoryKeyStore keyStore;
    AppContainer container{{.keyStore = &keyStore}};
    BootGate gate{&container};
    QQmlEngine engine;
};

} // namespace brindle::test
