#pragma once

class QQmlEngine;

namespace brindle {

class AppContainer;
class BootGate;

// Makes the container ("Providers") and the boot gate ("Boot") reachable from QML as the
// Brindle.Core singletons. Both stay owned by C++.
void registerQmlSingletons(AppContainer* container, BootGate* gate);

// Readies an engine that shows the chrome: the embedded module's import path, and no network
// access of its own.
void prepareChromeEngine(QQmlEngine* engine);

} // namespace brindle
