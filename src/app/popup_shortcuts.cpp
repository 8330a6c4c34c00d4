#include "popup_shortcuts.h"

#include <QtQuickTemplates2/private/qquickshortcutcontext_p_p.h>

// Qt Quick's hook for the rule, declared as the templates' own module declares it.
using ShortcutContextMatcher = bool (*)(QObject*, Qt::ShortcutContext);
extern void qt_quick_set_shortcut_context_matcher(ShortcutContextMatcher matcher);

namespace brindle {

void letPopupsHoldBackShortcuts() { qt_quick_set_shortcut_context_matcher(&QQuickShortcutContext::matcher); }

} // namespace brindle
