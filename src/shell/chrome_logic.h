#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// Badge look of one address state: icon (a Material icon name), the light and mid colours of
// its diagonal gradient, and the icon colour.
struct GemStyle {
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QColor light MEMBER light CONSTANT)
    Q_PROPERTY(QColor mid MEMBER mid CONSTANT)
    Q_PROPERTY(QColor iconColor MEMBER iconColor CONSTANT)

public:
    QString icon;
    QColor light;
    QColor mid;
    QColor iconColor;
};

// Every decision the desktop chrome views make, so that the QML only binds and draws. Icons
// are Material icon names; fills are palette roles that the view maps to its colours.
class ChromeLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The gold of the active tab's underline and the load progress line.
    Q_PROPERTY(QColor gold READ gold CONSTANT)

public:
    // What the status gem of the address pill says about the address, in this order.
    // NotSecure: https whose certificate error the user went past.
    enum class GemKind { Search, Home, Secure, Insecure, NotSecure };
    Q_ENUM(GemKind)

    // The palette role a control is filled with.
    enum class Fill { NoFill, Resting, Hover, Pressed, Raised };
    Q_ENUM(Fill)

    // What sits at the end of the address pill.
    enum class Trailing { Clear, Gap, SmallGap, Reload };
    Q_ENUM(Trailing)

    static constexpr double kTabRowHeight = 38;
    static constexpr double kToolbarHeight = 46;
    static constexpr double kMinTabPillWidth = 120;
    static constexpr double kMaxTabPillWidth = 220;
    // Room the new-tab button takes at the end of the tab row.
    static constexpr double kNewTabButtonRoom = 46;

    explicit ChromeLogic(QObject* parent = nullptr);

    static QColor gold();

    // 84 with the tab row, 46 without; the shell places the page below this.
    Q_INVOKABLE static double chromeHeight(bool showTabRow);
    // The vertical tab rail: 260 open (pinned or hovered), a 48 strip of icons otherwise.
    Q_INVOKABLE static double railWidth(bool open);

    // Tab row: all pills share the row, 120 to 220 wide each; beyond that the row scrolls.
    Q_INVOKABLE static double tabPillWidth(double rowWidth, int tabCount);
    Q_INVOKABLE static QString tabPillTitle(bool isHome, const QString& title, const QString& url);
    Q_INVOKABLE static QString tabPillIcon(bool asleep, bool isHome);
    Q_INVOKABLE static brindle::ChromeLogic::Fill tabPillFill(bool active, bool hovered);

    // The site shield's badge: the count of blocked requests, "99+" beyond 99 (the badge stays
    // small), nothing at 0.
    Q_INVOKABLE static QString blockedBadgeText(int blocked);

    // Hover marquee: whether it scrolls, how long one sweep takes and how far it moves.
    Q_INVOKABLE static bool marqueeRuns(bool hovering, double textWidth, double availableWidth);
    Q_INVOKABLE static int marqueeDurationMs(double overflow);
    Q_INVOKABLE static double marqueeShift(double overflow);

    // Toolbar: reload-or-stop needs a real page on the active tab.
    Q_INVOKABLE static bool reloadOrStopEnabled(const QVariantList& tabs, const QVariant& activeTabId);
    Q_INVOKABLE static QString reloadOrStopIcon(bool loading);

    // Progress line: the filled fraction of the width and whether the line shows at all.
    Q_INVOKABLE static double progressFraction(double progress, bool loading);
    Q_INVOKABLE static bool progressShown(double progress, bool loading);

    // Address field. `notSecure`: the page is on a host whose certificate error the user went past.
    Q_INVOKABLE static QString omniboxIcon(const QString& text, bool focused, bool isHome, bool notSecure = false);
    Q_INVOKABLE static brindle::ChromeLogic::GemKind gemKind(const QString& text, bool focused, bool isHome,
                                                             bool notSecure = false);
    Q_INVOKABLE static brindle::GemStyle gemStyle(brindle::ChromeLogic::GemKind kind);
    Q_INVOKABLE static QString displayHost(const QString& text);
    // The second line of a history row: the address's host, or the whole address without one.
    Q_INVOKABLE static QString hostOrAddress(const QString& address);
    // Empty when there is nothing to show under the host.
    Q_INVOKABLE static QString pillSubtitle(const QString& text, const QString& pageTitle, bool compact);
    // The desktop omnibox only ever shows the clear button of these.
    Q_INVOKABLE static brindle::ChromeLogic::Trailing pillTrailing(bool focused, const QString& text, bool isHome,
                                                                   bool compact);

    // Round buttons and menu rows.
    Q_INVOKABLE static brindle::ChromeLogic::Fill glassButtonFill(bool enabled, bool flat, bool pressed, bool hovered);
    Q_INVOKABLE static QColor glassIconColor(bool enabled, bool isDark);
    Q_INVOKABLE static brindle::ChromeLogic::Fill menuRowFill(bool enabled, bool pressed, bool hovered);
    // The desktop palette's colour for a fill role; a menu row's hover is fainter than a button's.
    Q_INVOKABLE static QColor fillColor(brindle::ChromeLogic::Fill fill, bool isDark);
    Q_INVOKABLE static QColor menuRowFillColor(brindle::ChromeLogic::Fill fill, bool isDark);

    // Home panel geometry.
    Q_INVOKABLE static double homeTopGap(double availableHeight);
    Q_INVOKABLE static double homeScrimHeight(double windowHeight);
    // Favourite tile: the top of its gradient (the label's pastel over the base) and the base.
    Q_INVOKABLE static QColor favoriteTileTop(const QString& label, bool isDark, bool hovered);
    Q_INVOKABLE static QColor favoriteTileBase(bool isDark, bool hovered);

    // A private window's marks: the violet wash over its chrome (strong enough to tell the
    // window apart at a glance, light enough to keep the chrome's text readable) and the fill
    // of its "Private" badge, which carries white text in both themes.
    Q_INVOKABLE static QColor privateWash(bool isDark);
    Q_INVOKABLE static QColor privateBadgeFill(bool isDark);
};

} // namespace brindle
