#pragma once

#include <QStringList>

class QWindow;

namespace brindle {

// Presses and releases each key of `keys` ("Ctrl+L", "a", "Return") on `window` as the window
// system would, so that they reach shortcuts and focus handling like a keyboard's; "click:NAME"
// clicks the middle of the visible item of that object name instead, "until:NAME" lets the
// window run until such an item is visible (a minute at most, then it says so on standard error)
// and "wait:MS" lets it run that many milliseconds before the next key. Drives the scripted
// screenshots and the update check (--screenshot-keys); the product has no other use for it.
void pressSyntheticKeys(QWindow* window, const QStringList& keys);

} // namespace brindle
