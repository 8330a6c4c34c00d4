#include "phone_chrome_logic.h"

#include <QtMath>

namespace brindle {
namespace {

double linearChannel(double channel)
{
    return channel <= 0.03928 ? channel / 12.92 : qPow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour)
{
    return 0.2126 * linearChannel(colour.redF()) + 0.7152 * linearChannel(colour.greenF()) +
           0.0722 * linearChannel(colour.blueF());
}

} // namespace

QColor PhoneChromeLogic::statusColor(bool showHome, const QVariant& topColor, bool isDark)
{
    if (showHome) {
        return QColor(Qt::transparent);
    }
    const QColor reported = topColor.value<QColor>();
    if (reported.isValid()) {
        return reported;
    }
    return isDark ? QColor(0x3A3542) : QColor(Qt::white);
}

bool PhoneChromeLogic::statusIsDark(bool showHome, const QColor& statusColor)
{
    return !showHome && statusColor.isValid() && relativeLuminance(statusColor) < 0.45;
}

double PhoneChromeLogic::loadLineFraction(double progress, bool loading, bool hidden)
{
    if (hidden || !loading) {
        return 0;
    }
    return progress <= 0 ? 0.08 : qBound(0.0, progress, 1.0);
}

} // namespace brindle
