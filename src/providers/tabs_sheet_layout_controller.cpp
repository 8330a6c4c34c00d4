#include "tabs_sheet_layout_controller.h"

#include "core/local_db.h"
#include "core/setting_keys.h"

namespace brindle {

TabsSheetLayoutController::TabsSheetLayoutController(QObject* parent)
    : PreferenceController(settings::kTabsSheetLayout, parent)
{
}

void TabsSheetLayoutController::load()
{
    const QString stored = LocalDb::getSetting(key()).value_or(QString());
    publish(prefs::enumFromName(stored, prefs::TabsSheetLayout::grid2));
}

void TabsSheetLayoutController::set(prefs::TabsSheetLayout layout)
{
    publish(layout);
    store(prefs::enumName(layout));
}

void TabsSheetLayoutController::publish(prefs::TabsSheetLayout layout)
{
    m_state = layout;
    emit stateChanged(m_state);
}

} // namespace brindle
