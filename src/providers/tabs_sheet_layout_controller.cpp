#include "tabs_sheet_layout_controller.h"

#include "core/setting_keys.h"

namespace brindle {

TabsSheetLayoutController::TabsSheetLayoutController(QObject* parent)
    : SettingController(settings::kTabsSheetLayout, prefs::TabsSheetLayout::grid2, parent)
{
}

} // namespace brindle
