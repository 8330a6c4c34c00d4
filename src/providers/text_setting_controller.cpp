#include "text_setting_controller.h"

#include "core/app_config.h"
#include "core/local_db.h"
#include "core/setting_keys.h"

namespace brindle {
namespace {

QString asIs(const QString& value) { return value; }

QString tabLayout(const QString& value)
{
    static const QString horizontal = QStringLiteral("horizontal");
    return value == horizontal ? horizontal : QStringLiteral("vertical");
}

} // namespace

TextSettingController::TextSettingController(const char* key, QString defaultValue, Normalizer normalize,
                                             QObject* parent)
    : PreferenceController(key, parent), m_default(defaultValue), m_normalize(normalize),
      m_state(std::move(defaultValue))
{
}

void TextSettingController::load() { publish(m_normalize(LocalDb::getSetting(key()).value_or(m_default))); }

void TextSettingController::set(const QString& value)
{
    publish(m_normalize(value));
    store(m_state);
}

void TextSettingController::publish(const QString& value)
{
    m_state = value;
    emit stateChanged(m_state);
}

TabLayoutController::TabLayoutController(QObject* parent)
    : TextSettingController(settings::kTabLayout, QStringLiteral("vertical"), tabLayout, parent)
{
}

WallpaperSelectionController::WallpaperSelectionController(QObject* parent)
    : TextSettingController(settings::kWallpaperSelection, QStringLiteral("auto"), asIs, parent)
{
}

SearchEngineController::SearchEngineController(QObject* parent)
    : TextSettingController(settings::kSearchEngine, QString::fromLatin1(config::kDefaultSearchTemplate), asIs, parent)
{
}

} // namespace brindle
