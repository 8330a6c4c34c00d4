#pragma once

class QQmlEngine;

namespace brindle {

class AppContainer;
class BootGate;

// Makes the container and the boot gate the instances QML sees as the Providers (module Brindle)
// and Boot (module Brindle.Boot) singletons. Both stay owned by C++.
void exposeQmlSingletons(AppContainer* container, BootGate* gate);

// Readies an engine that shows the chrome: the embedded module's import path, and no network
// access of its own.
void prepareChromeEngine(QQmlEngine* engine);

} // namespace brindle
