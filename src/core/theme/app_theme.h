#pragma once

#include <QColor>
#include <QObject>

namespace brindle {

// The colour roles and shapes of one of the two themes the root application installs.
struct AppThemePalette {
    Q_GADGET
    Q_PROPERTY(bool isDark MEMBER isDark CONSTANT)
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER secondary CONSTANT)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary CONSTANT)
    Q_PROPERTY(QColor tertiary MEMBER tertiary CONSTANT)
    Q_PROPERTY(QColor error MEMBER error CONSTANT)
    Q_PROPERTY(QColor onError MEMBER onError CONSTANT)
    Q_PROPERTY(QColor surface MEMBER surface CONSTANT)
    Q_PROPERTY(QColor onSurface MEMBER onSurface CONSTANT)
    Q_PROPERTY(QColor outline MEMBER outline CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor onBackground MEMBER onBackground CONSTANT)
    Q_PROPERTY(QColor pageBackground MEMBER pageBackground CONSTANT)
    Q_PROPERTY(QColor card MEMBER card CONSTANT)
    Q_PROPERTY(QColor inputFill MEMBER inputFill CONSTANT)
    Q_PROPERTY(QColor inputFocusedBorder MEMBER inputFocusedBorder CONSTANT)
    Q_PROPERTY(QColor switchThumbOn MEMBER switchThumbOn CONSTANT)
    Q_PROPERTY(QColor switchThumbOff MEMBER switchThumbOff CONSTANT)
    Q_PROPERTY(QColor switchTrackOn MEMBER switchTrackOn CONSTANT)
    Q_PROPERTY(QColor switchTrackOff MEMBER switchTrackOff CONSTANT)
    Q_PROPERTY(QColor dialog MEMBER dialog CONSTANT)
    Q_PROPERTY(QColor listTileIcon MEMBER listTileIcon CONSTANT)
    Q_PROPERTY(QColor listTileText MEMBER listTileText CONSTANT)
    Q_PROPERTY(QColor chipBackground MEMBER chipBackground CONSTANT)
    Q_PROPERTY(QColor chipSelected MEMBER chipSelected CONSTANT)
    Q_PROPERTY(QColor chipDisabled MEMBER chipDisabled CONSTANT)
    Q_PROPERTY(QColor chipLabel MEMBER chipLabel CONSTANT)
    Q_PROPERTY(QColor titleForeground MEMBER titleForeground CONSTANT)
    Q_PROPERTY(QColor navigationBar MEMBER navigationBar CONSTANT)
    Q_PROPERTY(int cardRadius MEMBER cardRadius CONSTANT)
    Q_PROPERTY(int dialogRadius MEMBER dialogRadius CONSTANT)
    Q_PROPERTY(int sheetRadius MEMBER sheetRadius CONSTANT)
    Q_PROPERTY(int fieldRadius MEMBER fieldRadius CONSTANT)
    Q_PROPERTY(int chipRadius MEMBER chipRadius CONSTANT)
    Q_PROPERTY(double focusedBorderWidth MEMBER focusedBorderWidth CONSTANT)

public:
    bool isDark = false;
    QColor primary, onPrimary, secondary, onSecondary, tertiary, error, onError;
    QColor surface, onSurface, outline, background, onBackground, pageBackground, card;
    QColor inputFill, inputFocusedBorder;
    QColor switchThumbOn, switchThumbOff, switchTrackOn, switchTrackOff;
    QColor dialog, listTileIcon, listTileText;
    QColor chipBackground, chipSelected, chipDisabled, chipLabel;
    QColor titleForeground, navigationBar;
    int cardRadius = 16;
    int dialogRadius = 24;
    int sheetRadius = 28;
    int fieldRadius = 28;
    int chipRadius = 20;
    double focusedBorderWidth = 1.4;
};

namespace AppTheme {
const AppThemePalette& light();
const AppThemePalette& dark();
} // namespace AppTheme

} // namespace brindle
