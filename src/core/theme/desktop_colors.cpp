#include "desktop_colors.h"

#include "color_util.h"

#include <array>

namespace brindle {
namespace {

VeskDesktopColors makeLight()
{
    VeskDesktopColors c;
    c.isDark = false;
    c.canvas = rgbA(0xFBFAFF);
    c.ink = rgbA(0x1A1430);
    c.muted = rgbA(0x6B6390);
    c.accent = rgbA(0xC9A227);
    c.chromeTop = rgbA(0xFBFAFF, 0.96);
    c.chromeBottom = rgbA(0xF7F6FC, 0.98);
    c.chromeSheen = rgbA(0xFFFFFF, 0.90);
    c.hairline = rgbA(0xE9E4F5);
    c.panelTint = rgbA(0x7D70F0, 0.03);
    c.controlFill = rgbA(0xFFFFFF, 0.70);
    c.controlHover = rgbA(0xFFFFFF, 0.92);
    c.controlActive = rgbA(0x7D70F0, 0.10);
    c.tabBorder = rgbA(0xFFFFFF, 0.98);
    c.fieldFill = rgbA(0xFFFFFF);
    c.raisedFill = rgbA(0xFFFFFF);
    c.fieldBorder = rgbA(0x63527A, 0.14);
    c.shadow = rgbA(0x66598C, 0.10);
    c.cardSurface = rgbA(0xFFFFFF, 0.97);
    return c;
}

VeskDesktopColors makeDark()
{
    VeskDesktopColors c;
    c.isDark = true;
    c.canvas = rgbA(0x2A2732);
    c.ink = rgbA(0xF2EDF6);
    c.muted = rgbA(0xB5ADC2);
    c.accent = rgbA(0xE8C547);
    c.chromeTop = rgbA(0x332F3B, 0.94);
    c.chromeBottom = rgbA(0x2A2732, 0.96);
    c.chromeSheen = rgbA(0xFFFFFF, 0.07);
    c.hairline = rgbA(0xFFFFFF, 0.08);
    c.panelTint = rgbA(0x7D70F0, 0.04);
    c.controlFill = rgbA(0xFFFFFF, 0.06);
    c.controlHover = rgbA(0xFFFFFF, 0.11);
    c.controlActive = rgbA(0x7D70F0, 0.16);
    c.tabBorder = rgbA(0xFFFFFF, 0.09);
    c.fieldFill = rgbA(0xFFFFFF, 0.06);
    c.raisedFill = rgbA(0x3A3542);
    c.fieldBorder = rgbA(0xC9BEDC, 0.27);
    c.shadow = rgbA(0x000000, 0.32);
    c.cardSurface = rgbA(0x3A3542, 0.98);
    return c;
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
    static const VeskDesktopColors colors = makeLight();
    return colors;
}

const VeskDesktopColors& VeskDesktopColors::dark()
{
    static const VeskDesktopColors colors = makeDark();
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
