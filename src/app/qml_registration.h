#pragma once

namespace brindle {

class AppContainer;
class BootGate;

// Makes the container ("Providers") and the boot gate ("Boot") reachable from QML as the
// Brindle.Core singletons. Both stay owned by C++.
void registerQmlSingletons(AppContainer* container, BootGate* gate);

} // namespace brindle
