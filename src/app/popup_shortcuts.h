#pragma once

namespace brindle {

// While a modal popup or one that Esc closes is open (a dialog, a menu), the window's shortcuts
// stay with it: Ctrl+W under the favourite dialog does not close the tab behind it. The controls'
// templates set this rule when their QML module is set up, and each shortcut takes up the rule in
// force when it is created. The start sets those modules up only once a popup is first wanted,
// after the shell's shortcuts exist, and the program does not link the templates' library to name
// their rule. So the shortcuts are given, before any QML is created, a rule that follows whichever
// one is in force when a key is pressed.
void letPopupsHoldBackShortcuts();

} // namespace brindle
