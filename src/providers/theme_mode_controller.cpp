#include "theme_mode_controller.h"

#include "core/local_db.h"
#include "core/setting_keys.h"

namespace brindle {

using prefs::AppThemeMode;

ThemeModeController::ThemeModeController(QObject* parent) : PreferenceController(settings::kThemeMode, parent) {}

void ThemeModeController::load()
{
    const QString stored = LocalDb::getSetting(key()).value_or(QString());
    publish(prefs::enumFromName(stored, AppThemeMode::light));
}

void ThemeModeController::setMode(AppThemeMode mode)
{
    publish(mode);
    store(prefs::enumName(mode));
}

void ThemeModeController::publish(AppThemeMode mode)
{
    m_state = mode;
    emit stateChanged(m_state);
}

} // namespace brindle
