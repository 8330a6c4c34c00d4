#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// The decisions of the phone layout's bars, so that the QML only binds and draws.
class PhoneChromeLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The strip along the top edge stands in for the phone's status area: high enough to carry
    // the page's top-edge colour, so the page seems to reach under it.
    static constexpr double kStatusStripHeight = 10;
    static constexpr double kSlimBarHeight = 48;
    static constexpr double kSlimBarLift = 12;

    Q_INVOKABLE static double statusStripHeight() { return kStatusStripHeight; }
    // Room the page leaves at the bottom for the slim bar while it is shown.
    Q_INVOKABLE static double bottomReserve(bool barShown) { return barShown ? kSlimBarHeight + 2 * kSlimBarLift : 0; }
    // The bar is always shown on the home board; on a page the page's scrolling may hide it.
    Q_INVOKABLE static bool slimBarShown(bool showHome, bool chromeVisible) { return showHome || chromeVisible; }

    // Transparent on the home board; on a page the page's top-edge colour, else the theme's.
    // topColor is an invalid colour (or undefined) while the page has not reported one.
    Q_INVOKABLE static QColor statusColor(bool showHome, const QVariant& topColor, bool isDark);
    // Relative luminance below 0.45 on a page: light status text goes on it.
    Q_INVOKABLE static bool statusIsDark(bool showHome, const QColor& statusColor);

    // The page jewel (page images) leads the bar on a page while the address is not being typed.
    Q_INVOKABLE static bool pageJewelShown(bool showHome, bool addressFocused) { return !showHome && !addressFocused; }

    // The slim load hairline: its width as a fraction, 0 when it is hidden.
    Q_INVOKABLE static double loadLineFraction(double progress, bool loading, bool hidden);
};

} // namespace brindle
