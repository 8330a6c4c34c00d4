#include "int_setting_controller.h"

#include "core/setting_keys.h"

#include <algorithm>

namespace brindle {

DefaultZoomController::DefaultZoomController(QObject* parent)
    : IntSettingController(settings::kDefaultZoom, 100, parent)
{
}

bool DefaultZoomController::isAccepted(int percent)
{
    return std::find(kChoices.cbegin(), kChoices.cend(), percent) != kChoices.cend();
}

void DefaultZoomController::set(int percent)
{
    if (isAccepted(percent)) {
        publishAndStore(percent);
    }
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

LiveTabPagesController::LiveTabPagesController(QObject* parent)
    : IntSettingController(settings::kLiveTabPages, kDefaultLivePages, parent)
{
}

void LiveTabPagesController::set(int value)
{
    const int live = std::max(value, 1);
    if (live != state()) {
        publishAndStore(live);
    }
}

} // namespace brindle
