#include "text_preference_controllers.h"

#include "core/app_config.h"
#include "core/local_db.h"
#include "core/setting_keys.h"

namespace brindle {

SearchEngineController::SearchEngineController(QObject* parent)
    : PreferenceController(settings::kSearchEngine, parent),
      m_state(QString::fromLatin1(config::kDefaultSearchTemplate))
{
}

void SearchEngineController::load()
{
    m_state = LocalDb::getSetting(key()).value_or(m_state);
    emit stateChanged(m_state);
}

WallpaperSelectionController::WallpaperSelectionController(QObject* parent)
    : PreferenceController(settings::kWallpaperSelection, parent), m_state(QStringLiteral("auto"))
{
}

void WallpaperSelectionController::load() { publish(LocalDb::getSetting(key()).value_or(m_state)); }

void WallpaperSelectionController::set(const QString& value)
{
    publish(value);
    store(value);
}

void WallpaperSelectionController::publish(const QString& value)
{
    m_state = value;
    emit stateChanged(m_state);
}

} // namespace brindle
