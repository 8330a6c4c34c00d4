#include "text_setting_controller.h"

#include "core/app_config.h"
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

TextSettingController::TextSettingController(const char* key, const QString& defaultValue, Normalizer normalize,
                                             QObject* parent)
    : SettingController(key, normalize(defaultValue), parent), m_normalize(normalize)
{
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
