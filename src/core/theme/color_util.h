#pragma once

#include <QColor>
#include <cmath>
#include <cstddef>

namespace brindle {

// A colour from 0xRRGGBB and an opacity between 0 and 1.
inline QColor rgbA(unsigned rgb, double opacity = 1.0)
{
    QColor color(QRgb(rgb | 0xFF000000u));
    color.setAlpha(static_cast<int>(std::lround(opacity * 255.0)));
    return color;
}

struct Tone {
    unsigned rgb;
    double opacity = 1.0;
};

// One row of a palette table: which member, and its light and dark values.
template <typename Palette> struct ColorRole {
    QColor Palette::*member;
    Tone light;
    Tone dark;
};

// Fills the colour members of a palette from its role table for one brightness.
template <typename Palette, std::size_t N>
void applyRoles(Palette& palette, const ColorRole<Palette> (&roles)[N], bool dark)
{
    for (const ColorRole<Palette>& role : roles) {
        const Tone& tone = dark ? role.dark : role.light;
        palette.*role.member = rgbA(tone.rgb, tone.opacity);
    }
}

} // namespace brindle
