#include "desktop_colors.h"

#include "color_util.h"

#include <array>

namespace brindle {
namespace {

using C = VeskDesktopColors;

constexpr ColorRole<C> kRoles[] = {
    {&C::canvas, {0xFBFAFF}, {0x2A2732}},
    {&C::ink, {0x1A1430}, {0xF2EDF6}},
    {&C::muted, {0x6B6390}, {0xB5ADC2}},
    {&C::accent, {0xC9A227}, {0xE8C547}},
    {&C::chromeTop, {0xFBFAFF, 0.96}, {0x332F3B, 0.94}},
    {&C::chromeBottom, {0xF7F6FC, 0.98}, {0x2A2732, 0.96}},
    {&C::chromeSheen, {0xFFFFFF, 0.90}, {0xFFFFFF, 0.07}},
    {&C::hairline, {0xE9E4F5}, {0xFFFFFF, 0.08}},
    {&C::panelTint, {0x7D70F0, 0.03}, {0x7D70F0, 0.04}},
    {&C::controlFill, {0xFFFFFF, 0.70}, {0xFFFFFF, 0.06}},
    {&C::controlHover, {0xFFFFFF, 0.92}, {0xFFFFFF, 0.11}},
    {&C::controlActive, {0x7D70F0, 0.10}, {0x7D70F0, 0.16}},
    {&C::tabBorder, {0xFFFFFF, 0.98}, {0xFFFFFF, 0.09}},
    {&C::fieldFill, {0xFFFFFF}, {0xFFFFFF, 0.06}},
    {&C::raisedFill, {0xFFFFFF}, {0x3A3542}},
    {&C::fieldBorder, {0x63527A, 0.14}, {0xC9BEDC, 0.27}},
    {&C::shadow, {0x66598C, 0.10}, {0x000000, 0.32}},
    {&C::cardSurface, {0xFFFFFF, 0.97}, {0x3A3542, 0.98}},
};

VeskDesktopColors make(bool dark)
{
    VeskDesktopColors colors;
    colors.isDark = dark;
    applyRoles(colors, kRoles, dark);
    return colors;
}

// FNV-1a over the UTF-16 code units: stable across runs and platforms, unlike qHash's seed.
quint32 stableHash(const QString& key)
{
    quint32 hash = 2166136261u;
    for (const QChar c : key) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

const VeskDesktopColors& VeskDesktopColors::light()
{
    static const VeskDesktopColors colors = make(false);
    return colors;
}

const VeskDesktopColors& VeskDesktopColors::dark()
{
    static const VeskDesktopColors colors = make(true);
    return colors;
}

QColor pastelFor(const QString& key, bool isDark)
{
    static const std::array<unsigned, 5> lightTiles = {0xF0ECFA, 0xFDEAF2, 0xE6F7F2, 0xEDE9FF, 0xFFF3E0};
    static const std::array<unsigned, 5> darkTiles = {0x364854, 0x453A2C, 0x364843, 0x403A50, 0x4A4030};
    const auto& tiles = isDark ? darkTiles : lightTiles;
    return rgbA(tiles[stableHash(key) % tiles.size()]);
}

} // namespace brindle
