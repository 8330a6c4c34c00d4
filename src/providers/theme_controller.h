#pragma once

#include "core/theme/app_theme.h"
#include "core/theme/desktop_colors.h"
#include "preference_enums.h"

#include <QColor>
#include <QFont>
#include <QObject>

namespace brindle {

class ThemeModeController;

// Whether `mode` shows the dark theme while the system is dark or not.
bool themeModeIsDark(prefs::AppThemeMode mode, bool systemDark);

// Resolves the stored theme mode against the system's brightness and offers the palettes and
// type styles that follow from it. Screens bind to this, never to the mode directly.
class ThemeController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isDark READ isDark NOTIFY changed)
    Q_PROPERTY(bool systemDark READ systemDark NOTIFY changed)
    Q_PROPERTY(brindle::AppThemePalette app READ app NOTIFY changed)
    Q_PROPERTY(brindle::VeskDesktopColors desktop READ desktop NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink NOTIFY changed)
    Q_PROPERTY(QColor muted READ muted NOTIFY changed)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(int animationMs READ animationMs CONSTANT)

public:
    ThemeController(ThemeModeController* mode, bool systemDark, QObject* parent = nullptr);

    bool isDark() const;
    bool systemDark() const { return m_systemDark; }
    const AppThemePalette& app() const;
    const VeskDesktopColors& desktop() const;
    QColor ink() const;
    QColor muted() const;
    QString fontFamily() const;
    int animationMs() const { return 200; }

    Q_INVOKABLE QColor pastelFor(const QString& key) const;
    // A kit text style: Roboto with fallbacks, the weight capped at bold.
    Q_INVOKABLE QFont ui(double pixelSize, int weight = 400) const;

public slots:
    void setSystemDark(bool dark);

signals:
    void changed();

private:
    ThemeModeController* m_mode;
    bool m_systemDark;
};

} // namespace brindle
