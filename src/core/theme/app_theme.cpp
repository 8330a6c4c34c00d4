#include "app_theme.h"

#include "color_util.h"

namespace brindle::AppTheme {
namespace {

AppThemePalette makeLight()
{
    AppThemePalette p;
    p.isDark = false;
    p.primary = rgbA(0x79B7CE);
    p.onPrimary = rgbA(0x28313D);
    p.secondary = rgbA(0xF1CFE0);
    p.onSecondary = rgbA(0x000000);
    p.tertiary = rgbA(0x7D5260); // the toolkit's own default tertiary
    p.error = rgbA(0xB00020);
    p.onError = rgbA(0xFFFFFF);
    p.surface = rgbA(0xFFFFFF);
    p.onSurface = rgbA(0x28313D);
    p.outline = rgbA(0x64748B, 0.12);
    p.background = rgbA(0xFFFFFF);
    p.onBackground = rgbA(0x000000);
    p.pageBackground = rgbA(0xF7F5FA);
    p.card = rgbA(0xFFFFFF, 0.90);
    p.inputFill = rgbA(0xFFFFFF);
    p.inputFocusedBorder = rgbA(0x79B7CE);
    p.switchThumbOn = rgbA(0x79B7CE);
    p.switchThumbOff = rgbA(0x718096);
    p.switchTrackOn = rgbA(0xDFF1F7);
    p.switchTrackOff = rgbA(0x64748B, 0.12);
    p.dialog = rgbA(0xFFFFFF);
    p.listTileIcon = rgbA(0x718096);
    p.listTileText = rgbA(0x28313D);
    p.chipBackground = rgbA(0xF1CFE0, 0.45);
    p.chipSelected = rgbA(0xDFF1F7);
    p.chipDisabled = rgbA(0xEDEAF2);
    p.chipLabel = rgbA(0x28313D);
    p.titleForeground = rgbA(0x28313D);
    p.navigationBar = rgbA(0xF7F5FA);
    return p;
}

AppThemePalette makeDark()
{
    AppThemePalette p;
    p.isDark = true;
    p.primary = rgbA(0xA9D4E6);
    p.onPrimary = rgbA(0x2A2732);
    p.secondary = rgbA(0x4C3A44);
    p.onSecondary = rgbA(0x000000);
    p.tertiary = rgbA(0x364843);
    p.error = rgbA(0xCF6679);
    p.onError = rgbA(0x000000);
    p.surface = rgbA(0x3A3542);
    p.onSurface = rgbA(0xF2EDF6);
    p.outline = rgbA(0xC9BEDC, 0.27);
    p.background = rgbA(0x121212);
    p.onBackground = rgbA(0xFFFFFF);
    p.pageBackground = rgbA(0x2A2732);
    p.card = rgbA(0x36323E, 0.94);
    p.inputFill = rgbA(0x3A3542);
    p.inputFocusedBorder = rgbA(0xA9D4E6);
    p.switchThumbOn = rgbA(0xA9D4E6);
    p.switchThumbOff = rgbA(0xB5ADC2);
    p.switchTrackOn = rgbA(0x364854);
    p.switchTrackOff = rgbA(0xC9BEDC, 0.27);
    p.dialog = rgbA(0x3A3542);
    p.listTileIcon = rgbA(0xB5ADC2);
    p.listTileText = rgbA(0xF2EDF6);
    p.chipBackground = rgbA(0x403A50);
    p.chipSelected = rgbA(0x364854);
    p.chipDisabled = rgbA(0x3A3542);
    p.chipLabel = rgbA(0xF2EDF6);
    p.titleForeground = rgbA(0xF2EDF6);
    p.navigationBar = rgbA(0x2A2732);
    return p;
}

} // namespace

const AppThemePalette& light()
{
    static const AppThemePalette palette = makeLight();
    return palette;
}

const AppThemePalette& dark()
{
    static const AppThemePalette palette = makeDark();
    return palette;
}

} // namespace brindle::AppTheme
