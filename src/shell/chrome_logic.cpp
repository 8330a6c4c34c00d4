/*
 * Turns plain values of the browser chrome, such as widths, addresses and pointer flags, into
 * sizes, icon names, texts and colours. The functions keep no state of their own, so the QML can
 * call them in any order. Control colours take two steps: the flags first pick a Fill role, then
 * fillColor() or menuRowFillColor() looks the role up for the light or dark theme. Where several
 * flags are set, the tests run in order of priority and the first that holds decides.
 */
#include "chrome_logic.h"

#include "core/js_text.h"
#include "core/theme/color_util.h"
#include "core/theme/desktop_colors.h"

#include <QUrl>
#include <algorithm>
#include <cmath>

namespace brindle {
namespace {

constexpr double kMarqueeMinTravel = 8;
constexpr double kMarqueeMaxTravel = 4000;
// Logical pixels per second the marquee moves; a sweep lasts between 1.2 and 14 seconds.
constexpr double kMarqueeSpeed = 42;
constexpr double kMarqueeMinSeconds = 1.2;
constexpr double kMarqueeMaxSeconds = 14;
// Overflow within half a pixel is rounding, not text that does not fit.
constexpr double kMarqueeTolerance = 0.5;
// The progress bar never quite vanishes, so its animation always has a width to start from.
constexpr double kMinProgressFraction = 0.001;
constexpr double kHomeTopGapShare = 0.18;
constexpr double kHomeMinTopGap = 32;
constexpr double kHomeScrimShare = 0.66;
constexpr double kHomeMaxScrimHeight = 520;
// How strongly the label's pastel shows at the top of a favourite tile.
constexpr double kTilePastelDark = 0.34;
constexpr double kTilePastelLight = 0.46;
// A menu row's hover wash: just enough to follow the pointer down the list.
constexpr double kMenuHoverDark = 0.06;
constexpr double kMenuHoverLight = 0.10;
constexpr float kDisabledIconOpacity = 0.45f;

QColor blend(const QColor& over, const QColor& base, double amount)
{
    const auto mix = [amount](double top, double bottom) { return top * amount + bottom * (1 - amount); };
    return QColor::fromRgbF(static_cast<float>(mix(over.redF(), base.redF())),
                            static_cast<float>(mix(over.greenF(), base.greenF())),
                            static_cast<float>(mix(over.blueF(), base.blueF())));
}

bool startsWithScheme(const QString& text, QLatin1String prefix) { return asciiLower(text).startsWith(prefix); }

} // namespace

ChromeLogic::ChromeLogic(QObject* parent) : QObject(parent) {}

// QColor ignores the alpha bits of a plain RGB number, so six-digit values like this one come out
// opaque.
QColor ChromeLogic::gold() { return QColor(0xC9A227); }

double ChromeLogic::chromeHeight(bool showTabRow)
{
    return showTabRow ? kTabRowHeight + kToolbarHeight : kToolbarHeight;
}

double ChromeLogic::railWidth(bool open)
{
    constexpr double kOpenRailWidth = 260;
    constexpr double kRailStripWidth = 48;
    return open ? kOpenRailWidth : kRailStripWidth;
}

double ChromeLogic::tabPillWidth(double rowWidth, int tabCount)
{
    // A row 1046 wide has 1000 to share: 5 tabs get 200 each, 10 tabs would get 100 and are raised
    // to 120, 2 tabs are held at 220. Counting at least one tab avoids a division by zero.
    const double shared = std::max(kMinTabPillWidth, rowWidth - kNewTabButtonRoom) / std::max(1, tabCount);
    return std::clamp(shared, kMinTabPillWidth, kMaxTabPillWidth);
}

QString ChromeLogic::tabPillTitle(bool isHome, const QString& title, const QString& url)
{
    if (isHome) {
        return QStringLiteral("Home");
    }
    return title.isEmpty() ? url : title;
}

QString ChromeLogic::tabPillIcon(bool asleep, bool isHome)
{
    // Sleep is tested first, so a sleeping home tab shows the moon and not the house.
    if (asleep) {
        return QStringLiteral("bedtime");
    }
    return isHome ? QStringLiteral("home") : QStringLiteral("public");
}

QString ChromeLogic::blockedBadgeText(int blocked)
{
    constexpr int kMostShown = 99;
    if (blocked <= 0) {
        return {};
    }
    return blocked > kMostShown ? QStringLiteral("%1+").arg(kMostShown) : QString::number(blocked);
}

ChromeLogic::Fill ChromeLogic::tabPillFill(bool active, bool hovered)
{
    // The active tab ignores the pointer and looks the same hovered or not.
    if (active) {
        return Fill::Raised;
    }
    return hovered ? Fill::Resting : Fill::NoFill;
}

bool ChromeLogic::marqueeRuns(bool hovering, double textWidth, double availableWidth)
{
    return hovering && textWidth > availableWidth + kMarqueeTolerance;
}

int ChromeLogic::marqueeDurationMs(double overflow)
{
    // An overflow of 100 travels 120 pixels, which at 42 per second takes 2857 ms. One of 10 would
    // need 0.7 seconds and is slowed to 1200 ms. Past 588 pixels of travel the time stays at 14
    // seconds, so the text moves faster instead.
    const double travel = std::clamp(overflow + 20, kMarqueeMinTravel, kMarqueeMaxTravel);
    const double seconds = std::clamp(travel / kMarqueeSpeed, kMarqueeMinSeconds, kMarqueeMaxSeconds);
    return static_cast<int>(std::lround(1000 * seconds));
}

// Moves 12 pixels beyond the overflow, so the end of the text comes clear of the edge; a strongly
// negative overflow gives 0.
double ChromeLogic::marqueeShift(double overflow) { return std::clamp(overflow + 12, 0.0, kMarqueeMaxTravel); }

bool ChromeLogic::reloadOrStopEnabled(const QVariantList& tabs, const QVariant& activeTabId)
{
    bool hasId = false;
    // hasId stays false for a null id and for one that cannot be read as a number. That keeps "no
    // active tab" apart from a real id of 0.
    const qint64 activeId = activeTabId.isNull() ? 0 : activeTabId.toLongLong(&hasId);
    if (!hasId) {
        return false;
    }
    // An id that matches no tab gives false; a record without an isHome entry counts as a page.
    return std::any_of(tabs.cbegin(), tabs.cend(), [activeId](const QVariant& tab) {
        const QVariantMap record = tab.toMap();
        return record.value(QStringLiteral("id")).toLongLong() == activeId &&
               !record.value(QStringLiteral("isHome")).toBool();
    });
}

QString ChromeLogic::reloadOrStopIcon(bool loading)
{
    return loading ? QStringLiteral("close") : QStringLiteral("refresh");
}

double ChromeLogic::progressFraction(double progress, bool loading)
{
    return std::max(kMinProgressFraction, loading ? std::clamp(progress, 0.0, 1.0) : 0.0);
}

// Tests the raw progress, because progressFraction() never falls to 0 and would keep the line
// visible through the whole load.
bool ChromeLogic::progressShown(double progress, bool loading) { return loading && progress > 0; }

QString ChromeLogic::omniboxIcon(const QString& text, bool focused, bool isHome, bool notSecure)
{
    if (focused) {
        return QStringLiteral("search");
    }
    if (!isHome && !text.isEmpty()) {
        if (notSecure) {
            return QStringLiteral("gpp_bad");
        }
        if (startsWithScheme(text, QLatin1String("https://"))) {
            return QStringLiteral("lock");
        }
        if (startsWithScheme(text, QLatin1String("http://"))) {
            return QStringLiteral("lock_open");
        }
    }
    return QStringLiteral("public");
}

ChromeLogic::GemKind ChromeLogic::gemKind(const QString& text, bool focused, bool isHome, bool notSecure)
{
    if (focused) {
        return GemKind::Search;
    }
    if (isHome || text.isEmpty()) {
        return GemKind::Home;
    }
    if (notSecure) {
        return GemKind::NotSecure;
    }
    // Any other scheme counts as Insecure here, whereas omniboxIcon() gives the neutral globe to
    // what is neither https nor http.
    return startsWithScheme(text, QLatin1String("https://")) ? GemKind::Secure : GemKind::Insecure;
}

GemStyle ChromeLogic::gemStyle(GemKind kind)
{
    switch (kind) {
    case GemKind::Search:
        return {QStringLiteral("search"), QColor(0xD6D0FF), QColor(0x7C6FF0), QColor(Qt::white)};
    case GemKind::Home:
        return {QStringLiteral("travel_explore"), QColor(0xCDE6FB), QColor(0x6FB1F0), QColor(0x123A63)};
    case GemKind::Secure:
        return {QStringLiteral("lock"), QColor(0xBFF0E3), QColor(0x5CCBB4), QColor(0x0D4639)};
    case GemKind::NotSecure:
        return {QStringLiteral("gpp_bad"), QColor(0xFFD0D0), QColor(0xE5767A), QColor(0x5C1015)};
    case GemKind::Insecure:
        // Insecure shares the return below the switch, which also covers a number from QML that is
        // no GemKind.
        break;
    }
    return {QStringLiteral("lock_open"), QColor(0xFFE2BC), QColor(0xF6B964), QColor(0x6A3E00)};
}

QString ChromeLogic::displayHost(const QString& text)
{
    const QUrl url(text);
    const QString host = url.isValid() ? url.host() : QString();
    // Search words and other text without a host are shown as typed.
    if (host.isEmpty()) {
        return text;
    }
    return host.startsWith(QLatin1String("www.")) ? host.mid(4) : host;
}

QString ChromeLogic::hostOrAddress(const QString& address)
{
    const QUrl url(address);
    const QString host = url.isValid() ? url.host() : QString();
    return host.isEmpty() ? address : host;
}

QString ChromeLogic::pillSubtitle(const QString& text, const QString& pageTitle, bool compact)
{
    if (compact) {
        return {};
    }
    const QString title = jsTrim(pageTitle);
    // A title that only repeats the address would say nothing new, so the path is used instead.
    if (!title.isEmpty() && title != text) {
        return title;
    }
    const QUrl url(text);
    if (!url.isValid()) {
        return {};
    }
    QString location = url.path();
    if (url.hasQuery()) {
        location += QLatin1Char('?') + url.query();
    }
    // Compared after the query is added: a bare "/" is hidden, but "/?q=1" is shown. The fragment
    // is left out.
    return location == QLatin1String("/") ? QString() : location;
}

ChromeLogic::Trailing ChromeLogic::pillTrailing(bool focused, const QString& text, bool isHome, bool compact)
{
    // The text matters only while focused: there is something to clear or just a gap to hold the
    // space.
    if (focused) {
        return text.isEmpty() ? Trailing::Gap : Trailing::Clear;
    }
    return isHome || compact ? Trailing::SmallGap : Trailing::Reload;
}

ChromeLogic::Fill ChromeLogic::glassButtonFill(bool enabled, bool flat, bool pressed, bool hovered)
{
    if (!enabled) {
        return Fill::NoFill;
    }
    // A flat button reacts to hovering alone; pressing it adds no fill of its own.
    if (flat) {
        return hovered ? Fill::Resting : Fill::NoFill;
    }
    if (pressed) {
        return Fill::Pressed;
    }
    return hovered ? Fill::Hover : Fill::Resting;
}

QColor ChromeLogic::glassIconColor(bool enabled, bool isDark)
{
    const VeskDesktopColors& colors = VeskDesktopColors::of(isDark);
    if (enabled) {
        return colors.ink;
    }
    // A copy, because the palette is a shared constant and only this icon's colour may be faded.
    QColor dimmed = colors.muted;
    dimmed.setAlphaF(kDisabledIconOpacity);
    return dimmed;
}

ChromeLogic::Fill ChromeLogic::menuRowFill(bool enabled, bool pressed, bool hovered)
{
    if (!enabled) {
        return Fill::NoFill;
    }
    if (pressed) {
        return Fill::Pressed;
    }
    // A row at rest has no fill, where a round button that is not flat shows Resting.
    return hovered ? Fill::Hover : Fill::NoFill;
}

QColor ChromeLogic::fillColor(Fill fill, bool isDark)
{
    const VeskDesktopColors& colors = VeskDesktopColors::of(isDark);
    // Without a default label, compilers can warn when a new Fill role has no colour here. NoFill
    // leaves the switch for the transparent colour.
    switch (fill) {
    case Fill::NoFill:
        break;
    case Fill::Resting:
        return colors.controlFill;
    case Fill::Hover:
        return colors.controlHover;
    case Fill::Pressed:
        return colors.controlActive;
    case Fill::Raised:
        return colors.raisedFill;
    }
    return QColor(Qt::transparent);
}

QColor ChromeLogic::menuRowFillColor(Fill fill, bool isDark)
{
    // Only Hover differs for menu rows; the other roles take the same colours as buttons.
    if (fill != Fill::Hover) {
        return fillColor(fill, isDark);
    }
    return isDark ? rgbA(0xFFFFFF, kMenuHoverDark) : rgbA(VeskDesktopColors::light().accent.rgb(), kMenuHoverLight);
}

double ChromeLogic::homeTopGap(double availableHeight)
{
    // A height of 1000 gives a gap of 180; below about 178 the minimum of 32 takes over.
    return std::max(kHomeMinTopGap, availableHeight * kHomeTopGapShare);
}

double ChromeLogic::homeScrimHeight(double windowHeight)
{
    // A window 600 high gets 396; from about 788 upwards the scrim stays at 520.
    return std::min(kHomeMaxScrimHeight, windowHeight * kHomeScrimShare);
}

QColor ChromeLogic::favoriteTileTop(const QString& label, bool isDark, bool hovered)
{
    // A dark tile's top is 34% pastel and 66% base, a light one's 46% and 54%. Hovering changes
    // the base alone, so the label's tint keeps its share.
    return blend(pastelFor(label, isDark), favoriteTileBase(isDark, hovered),
                 isDark ? kTilePastelDark : kTilePastelLight);
}

QColor ChromeLogic::favoriteTileBase(bool isDark, bool hovered)
{
    if (isDark) {
        return hovered ? QColor(0x48424F) : QColor(0x3A3542);
    }
    return hovered ? QColor(0xFFFFFF) : QColor(0xF3F0FA);
}

QColor ChromeLogic::privateWash(bool isDark)
{
    QColor wash = isDark ? QColor(0x7A52D6) : QColor(0x6A3FC8);
    // Translucent in both themes, so it has to be drawn over the chrome; the badge fill below is
    // opaque.
    wash.setAlphaF(isDark ? 0.30F : 0.28F);
    return wash;
}

QColor ChromeLogic::privateBadgeFill(bool isDark) { return isDark ? QColor(0x7048C8) : QColor(0x5A34B0); }

} // namespace brindle
