#include "bool_setting_controller.h"

#include "core/local_db.h"
#include "core/setting_keys.h"

namespace brindle {

BoolSettingController::BoolSettingController(const char* key, bool defaultValue, QObject* parent)
    : PreferenceController(key, parent), m_default(defaultValue), m_state(defaultValue)
{
}

void BoolSettingController::load() { publish(LocalDb::getBool(key(), m_default)); }

void BoolSettingController::set(bool value)
{
    publish(value);
    LocalDb::setBool(key(), value);
}

void BoolSettingController::publish(bool value)
{
    m_state = value;
    emit stateChanged(m_state);
}

QuickImagePinController::QuickImagePinController(QObject* parent)
    : BoolSettingController(settings::kQuickImagePinned, false, parent)
{
}

} // namespace brindle
