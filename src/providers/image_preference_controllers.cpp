#include "image_preference_controllers.h"

#include "core/local_db.h"
#include "core/setting_keys.h"

#include <algorithm>

namespace brindle {
namespace {

std::optional<int> storedInt(const QString& key)
{
    const std::optional<QString> stored = LocalDb::getSetting(key);
    bool ok = false;
    const int value = stored ? stored->toInt(&ok) : 0;
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QuickImageResolutionController::QuickImageResolutionController(QObject* parent)
    : PreferenceController(settings::kQuickImageMinResolution, parent)
{
}

bool QuickImageResolutionController::isAccepted(int value)
{
    return value == 0 || value == 480 || value == 720 || value == 1080;
}

void QuickImageResolutionController::load()
{
    const std::optional<int> stored = storedInt(key());
    if (stored && isAccepted(*stored)) {
        publish(*stored);
    }
}

void QuickImageResolutionController::set(int value)
{
    if (!isAccepted(value)) {
        return;
    }
    publish(value);
    store(QString::number(value));
}

void QuickImageResolutionController::publish(int value)
{
    m_state = value;
    emit stateChanged(m_state);
}

PageImagesGridColumnsController::PageImagesGridColumnsController(QObject* parent)
    : PreferenceController(settings::kPageImagesGridColumns, parent)
{
}

void PageImagesGridColumnsController::load()
{
    const std::optional<int> stored = storedInt(key());
    if (stored && *stored > 0 && *stored <= 3) {
        publish(*stored);
    }
}

void PageImagesGridColumnsController::set(int value)
{
    const int clamped = std::clamp(value, 1, 3);
    if (clamped == m_state) {
        return;
    }
    publish(clamped);
    store(QString::number(clamped));
}

void PageImagesGridColumnsController::publish(int value)
{
    m_state = value;
    emit stateChanged(m_state);
}

} // namespace brindle
