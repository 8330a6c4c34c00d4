#pragma once

#include <QColor>
#include <QObject>

namespace brindle {

// The extra palette of the desktop chrome, menus and panels, one instance per brightness.
struct VeskDesktopColors {
    Q_GADGET
    Q_PROPERTY(bool isDark MEMBER isDark CONSTANT)
    Q_PROPERTY(QColor canvas MEMBER canvas CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor muted MEMBER muted CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(QColor chromeTop MEMBER chromeTop CONSTANT)
    Q_PROPERTY(QColor chromeBottom MEMBER chromeBottom CONSTANT)
    Q_PROPERTY(QColor chromeSheen MEMBER chromeSheen CONSTANT)
    Q_PROPERTY(QColor hairline MEMBER hairline CONSTANT)
    Q_PROPERTY(QColor panelTint MEMBER panelTint CONSTANT)
    Q_PROPERTY(QColor controlFill MEMBER controlFill CONSTANT)
    Q_PROPERTY(QColor controlHover MEMBER controlHover CONSTANT)
    Q_PROPERTY(QColor controlActive MEMBER controlActive CONSTANT)
    Q_PROPERTY(QColor tabBorder MEMBER tabBorder CONSTANT)
    Q_PROPERTY(QColor fieldFill MEMBER fieldFill CONSTANT)
    Q_PROPERTY(QColor raisedFill MEMBER raisedFill CONSTANT)
    Q_PROPERTY(QColor fieldBorder MEMBER fieldBorder CONSTANT)
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)
    Q_PROPERTY(QColor cardSurface MEMBER cardSurface CONSTANT)

public:
    bool isDark = false;
    QColor canvas, ink, muted, accent, chromeTop, chromeBottom, chromeSheen, hairline, panelTint;
    QColor controlFill, controlHover, controlActive, tabBorder, fieldFill, raisedFill, fieldBorder;
    QColor shadow, cardSurface;

    static const VeskDesktopColors& light();
    static const VeskDesktopColors& dark();
    static const VeskDesktopColors& of(bool isDark) { return isDark ? dark() : light(); }
};

// A soft tile colour for a key (favourite tiles): the same key always gets the same colour.
QColor pastelFor(const QString& key, bool isDark);

} // namespace brindle
