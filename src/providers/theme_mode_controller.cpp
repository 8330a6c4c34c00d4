#include "theme_mode_controller.h"

#include "core/setting_keys.h"

namespace brindle {

ThemeModeController::ThemeModeController(QObject* parent)
    : SettingController(settings::kThemeMode, prefs::AppThemeMode::light, parent)
{
}

} // namespace brindle
