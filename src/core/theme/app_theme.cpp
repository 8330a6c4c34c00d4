#include "app_theme.h"

#include "color_util.h"

namespace brindle::AppTheme {
namespace {

using P = AppThemePalette;

// Where the light theme keeps the toolkit's own default (tertiary, chips), its stock value stands.
constexpr ColorRole<P> kRoles[] = {
    {&P::primary, {0x79B7CE}, {0xA9D4E6}},        {&P::onPrimary, {0x28313D}, {0x2A2732}},
    {&P::secondary, {0xF1CFE0}, {0x4C3A44}},      {&P::onSecondary, {0x000000}, {0x000000}},
    {&P::tertiary, {0x7D5260}, {0x364843}},       {&P::error, {0xB00020}, {0xCF6679}},
    {&P::onError, {0xFFFFFF}, {0x000000}},        {&P::surface, {0xFFFFFF}, {0x3A3542}},
    {&P::onSurface, {0x28313D}, {0xF2EDF6}},      {&P::outline, {0x64748B, 0.12}, {0xC9BEDC, 0.27}},
    {&P::background, {0xFFFFFF}, {0x121212}},     {&P::onBackground, {0x000000}, {0xFFFFFF}},
    {&P::pageBackground, {0xF7F5FA}, {0x2A2732}}, {&P::card, {0xFFFFFF, 0.90}, {0x36323E, 0.94}},
    {&P::inputFill, {0xFFFFFF}, {0x3A3542}},      {&P::inputFocusedBorder, {0x79B7CE}, {0xA9D4E6}},
    {&P::switchThumbOn, {0x79B7CE}, {0xA9D4E6}},  {&P::switchThumbOff, {0x718096}, {0xB5ADC2}},
    {&P::switchTrackOn, {0xDFF1F7}, {0x364854}},  {&P::switchTrackOff, {0x64748B, 0.12}, {0xC9BEDC, 0.27}},
    {&P::dialog, {0xFFFFFF}, {0x3A3542}},         {&P::listTileIcon, {0x718096}, {0xB5ADC2}},
    {&P::listTileText, {0x28313D}, {0xF2EDF6}},   {&P::chipBackground, {0xE8DEF8}, {0x403A50}},
    {&P::chipSelected, {0xDFF1F7}, {0x364854}},   {&P::chipDisabled, {0xEDEAF2}, {0x3A3542}},
    {&P::chipLabel, {0x28313D}, {0xF2EDF6}},      {&P::titleForeground, {0x28313D}, {0xF2EDF6}},
    {&P::navigationBar, {0xF7F5FA}, {0x2A2732}},
};

AppThemePalette make(bool dark)
{
    AppThemePalette palette;
    palette.isDark = dark;
    applyRoles(palette, kRoles, dark);
    return palette;
}

} // namespace

const AppThemePalette& light()
{
    static const AppThemePalette palette = make(false);
    return palette;
}

const AppThemePalette& dark()
{
    static const AppThemePalette palette = make(true);
    return palette;
}

} // namespace brindle::AppTheme
