#include "theme_controller.h"

#include "core/theme/pell_theme.h"
#include "theme_mode_controller.h"

namespace brindle {

ThemeController::ThemeController(ThemeModeController* mode, bool systemDark, QObject* parent)
    : QObject(parent), m_mode(mode), m_systemDark(systemDark)
{
    connect(m_mode, &ThemeModeController::stateChanged, this, &ThemeController::changed);
}

bool themeModeIsDark(prefs::AppThemeMode mode, bool systemDark)
{
    switch (mode) {
    case prefs::AppThemeMode::light:
        return false;
    case prefs::AppThemeMode::dark:
        return true;
    case prefs::AppThemeMode::system:
        break;
    }
    return systemDark;
}

bool ThemeController::isDark() const { return themeModeIsDark(m_mode->state(), m_systemDark); }

const AppThemePalette& ThemeController::app() const { return isDark() ? AppTheme::dark() : AppTheme::light(); }

const VeskDesktopColors& ThemeController::desktop() const { return VeskDesktopColors::of(isDark()); }

QColor ThemeController::ink() const { return PellTheme::inkOf(isDark()); }

QColor ThemeController::muted() const { return PellTheme::mutedOf(isDark()); }

QString ThemeController::fontFamily() const { return QString::fromLatin1(PellTheme::kFontFamily); }

QColor ThemeController::pastelFor(const QString& key) const { return brindle::pastelFor(key, isDark()); }

QFont ThemeController::ui(double pixelSize, int weight) const
{
    QFont style;
    style.setPixelSize(qRound(pixelSize));
    style.setWeight(static_cast<QFont::Weight>(weight));
    return PellTheme::ui(style);
}

void ThemeController::setSystemDark(bool dark)
{
    if (dark == m_systemDark) {
        return;
    }
    m_systemDark = dark;
    emit changed();
}

} // namespace brindle
