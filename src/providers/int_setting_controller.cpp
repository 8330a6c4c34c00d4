#include "int_setting_controller.h"

#include "core/local_db.h"
#include "core/setting_keys.h"

#include <algorithm>

namespace brindle {

IntSettingController::IntSettingController(const char* key, int defaultValue, QObject* parent)
    : PreferenceController(key, parent), m_state(defaultValue)
{
}

void IntSettingController::load()
{
    const std::optional<QString> stored = LocalDb::getSetting(key());
    bool ok = false;
    const int value = stored ? stored->toInt(&ok) : 0;
    if (ok && acceptsStored(value)) {
        publish(value);
    }
}

void IntSettingController::publishAndStore(int value)
{
    publish(value);
    store(QString::number(value));
}

void IntSettingController::publish(int value)
{
    m_state = value;
    emit stateChanged(m_state);
}

QuickImageResolutionController::QuickImageResolutionController(QObject* parent)
    : IntSettingController(settings::kQuickImageMinResolution, 0, parent)
{
}

bool QuickImageResolutionController::isAccepted(int value)
{
    return value == 0 || value == 480 || value == 720 || value == 1080;
}

void QuickImageResolutionController::set(int value)
{
    if (isAccepted(value)) {
        publishAndStore(value);
    }
}

PageImagesGridColumnsController::PageImagesGridColumnsController(QObject* parent)
    : IntSettingController(settings::kPageImagesGridColumns, 3, parent)
{
}

void PageImagesGridColumnsController::set(int value)
{
    const int clamped = std::clamp(value, 1, 3);
    if (clamped != state()) {
        publishAndStore(clamped);
    }
}

} // namespace brindle
