#pragma once

#include <QStringList>

class QWindow;

namespace brindle {

// Presses and releases each key of `keys` ("Ctrl+L", "a", "Return") on `window` as the window
// system would, so that they reach shortcuts and focus handling like a keyboard's; "click:NAME"
// clicks the middle of the visible item of that object name instead, and "wait:MS" lets the
// window run that many milliseconds before the next key. Drives the scripted
// screenshots (--screenshot-keys); the product has no other use for it.
void pressSyntheticKeys(QWindow* window, const QStringList& keys);

} // namespace brindle
