#include "bool_setting_controller.h"

#include "core/setting_keys.h"

namespace brindle {

BoolSettingController::BoolSettingController(const char* key, bool defaultValue, QObject* parent)
    : SettingController(key, defaultValue, parent)
{
}

QuickImagePinController::QuickImagePinController(QObject* parent)
    : BoolSettingController(settings::kQuickImagePinned, false, parent)
{
}

} // namespace brindle
