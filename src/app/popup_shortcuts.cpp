#include "popup_shortcuts.h"

#include <QObject>

// Qt Quick's hook for the rule, declared as the controls' templates declare it.
using ShortcutContextMatcher = bool (*)(QObject*, Qt::ShortcutContext);
extern ShortcutContextMatcher qt_quick_shortcut_context_matcher();
extern void qt_quick_set_shortcut_context_matcher(ShortcutContextMatcher matcher);

namespace brindle {
namespace {

ShortcutContextMatcher plainRule = nullptr;

// Asks, at each key press, the rule in force at that moment: Qt Quick's own until the templates
// have put theirs in its place.
bool matchByRuleInForce(QObject* object, Qt::ShortcutContext context)
{
    const ShortcutContextMatcher current = qt_quick_shortcut_context_matcher();
    return (current == &matchByRuleInForce ? plainRule : current)(object, context);
}

} // namespace

void letPopupsHoldBackShortcuts()
{
    const ShortcutContextMatcher current = qt_quick_shortcut_context_matcher();
    if (current == &matchByRuleInForce) {
        return;
    }
    plainRule = current;
    qt_quick_set_shortcut_context_matcher(&matchByRuleInForce);
}

} // namespace brindle
