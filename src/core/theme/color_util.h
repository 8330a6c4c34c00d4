#pragma once

#include <QColor>
#include <cmath>

namespace brindle {

// A colour from 0xRRGGBB and an opacity between 0 and 1.
inline QColor rgbA(unsigned rgb, double opacity = 1.0)
{
    QColor color(QRgb(rgb | 0xFF000000u));
    color.setAlpha(static_cast<int>(std::lround(opacity * 255.0)));
    return color;
}

} // namespace brindle
