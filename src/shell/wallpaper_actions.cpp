#include "wallpaper_actions.h"

#include "core/errors.h"
#include "providers/text_setting_controller.h"

namespace brindle {

WallpaperActions::WallpaperActions(QObject* parent) : QObject(parent) {}

void WallpaperActions::setSelection(WallpaperSelectionController* selection)
{
    if (selection != m_selection) {
        m_selection = selection;
        emit selectionChanged();
    }
}

void WallpaperActions::select(const QString& value)
{
    if (!m_selection) {
        return;
    }
    try {
        m_selection->set(value);
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
    }
}

} // namespace brindle
