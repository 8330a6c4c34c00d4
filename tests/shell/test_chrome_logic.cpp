/*
 * Pins the decisions behind the browser chrome by calling ChromeLogic with plain values and
 * comparing the sizes, labels, icon names, fills and colours it returns. Most checks are table
 * driven: a slot ending in _data declares typed columns and named rows, and Qt Test then runs the
 * slot of the same name once per row, where QFETCH reads the columns back. The tests share no
 * state, so one can run alone or in another order. Some colour checks take their expected value
 * from the VeskDesktopColors palettes or from pastelFor instead of a fixed number.
 */
#include "core/theme/desktop_colors.h"
#include "shell/chrome_logic.h"

#include <QtTest>

using namespace brindle;
using Fill = ChromeLogic::Fill;
using GemKind = ChromeLogic::GemKind;
using Trailing = ChromeLogic::Trailing;

// Qt Test finds the private slots through the meta-object, and pairs a test with its table by name
// alone: rename one without its _data slot and the QFETCH calls have no data. Values streamed into
// a row are matched to the columns by position and checked for their exact type, which is why a
// double is written 1000.0 and not 1000.
class TestChromeLogic : public QObject {
    Q_OBJECT

private slots:
    void chromeHeightFollowsTheTabRow()
    {
        // The tab row accounts for 84 - 46 = 38 of the height.
        QCOMPARE(ChromeLogic::chromeHeight(true), 84.0);
        QCOMPARE(ChromeLogic::chromeHeight(false), 46.0);
    }

    void tabPillsShareTheRowWithinLimits_data()
    {
        QTest::addColumn<double>("rowWidth");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<double>("width");
        // The rows fit (rowWidth - 46) / tabs held between 120 and 220. One tab would get 954 and
        // is cut to 220; five tabs get 954 / 5 = 190.8, which touches neither limit.
        QTest::newRow("one tab in a wide row is capped") << 1000.0 << 1 << 220.0;
        // 954 / 20 is 47.7, so the minimum wins. The pills then need 20 * 120 = 2400, more than
        // the row has, and the row must scroll.
        QTest::newRow("twenty tabs get the minimum and scroll") << 1000.0 << 20 << 120.0;
        QTest::newRow("five tabs share the row less the button") << 1000.0 << 5 << (1000.0 - 46) / 5;
        // A count of 0 must not reach the division. Taken as one tab, 300 - 46 = 254 is capped at
        // 220.
        QTest::newRow("no tabs count as one") << 300.0 << 0 << 220.0;
        // 100 - 46 leaves 54, yet the pill stays at 120 and is wider than its row: the minimum
        // takes precedence over fitting.
        QTest::newRow("a row narrower than a pill") << 100.0 << 1 << 120.0;
    }

    void tabPillsShareTheRowWithinLimits()
    {
        QFETCH(double, rowWidth);
        QFETCH(int, tabs);
        QFETCH(double, width);
        QCOMPARE(ChromeLogic::tabPillWidth(rowWidth, tabs), width);
    }

    void tabPillShowsHomeTitleOrAddress_data()
    {
        QTest::addColumn<bool>("isHome");
        QTest::addColumn<bool>("asleep");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("icon");
        // The home flag decides the label, so the title "Start" is ignored.
        QTest::newRow("home") << true << false << "Start"
                              << "about:home"
                              << "Home"
                              << "home";
        QTest::newRow("titled page") << false << false << "Docs"
                                     << "https://a.example/"
                                     << "Docs"
                                     << "public";
        QTest::newRow("untitled page shows its address") << false << false << ""
                                                         << "https://a.example/x"
                                                         << "https://a.example/x"
                                                         << "public";
        // The two functions rank the flags separately. Sleep turns the icon into bedtime, but the
        // label is still Home, because tabPillTitle is not given the asleep flag.
        QTest::newRow("asleep wins over home") << true << true << ""
                                               << "about:home"
                                               << "Home"
                                               << "bedtime";
        QTest::newRow("asleep page") << false << true << "News"
                                     << "https://n.example/"
                                     << "News"
                                     << "bedtime";
    }

    void tabPillShowsHomeTitleOrAddress()
    {
        QFETCH(bool, isHome);
        QFETCH(bool, asleep);
        QFETCH(QString, title);
        QFETCH(QString, url);
        QFETCH(QString, label);
        QFETCH(QString, icon);
        QCOMPARE(ChromeLogic::tabPillTitle(isHome, title, url), label);
        QCOMPARE(ChromeLogic::tabPillIcon(asleep, isHome), icon);
    }

    // The text is empty for 0, the number itself up to 99, and "99+" at 100, the first count past
    // the limit. The rows sit on both sides of each switch, so an off-by-one in either comparison
    // fails a row.
    void blockedBadgeText_data()
    {
        QTest::addColumn<int>("blocked");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("one") << 1 << "1";
        QTest::newRow("largest shown") << 99 << "99";
        QTest::newRow("beyond") << 100 << "99+";
    }

    void blockedBadgeText()
    {
        QFETCH(int, blocked);
        QFETCH(QString, text);
        QCOMPARE(ChromeLogic::blockedBadgeText(blocked), text);
    }

    void marqueeScrollsOnlyHoveredOverflow_data()
    {
        QTest::addColumn<bool>("hovering");
        QTest::addColumn<double>("textWidth");
        QTest::addColumn<bool>("runs");
        QTest::newRow("hovered, wider by more than half a pixel") << true << 100.6 << true;
        // The comparison is strict: against a width of 100, a text of 100.5 is exactly half a
        // pixel over and stays still, while 100.6 runs. 100.5 has an exact binary form, so this
        // boundary row does not hang on floating-point error.
        QTest::newRow("hovered, within rounding") << true << 100.5 << false;
        // The text is 300 too wide here, so nothing but the missing hover can hold it still.
        QTest::newRow("not hovered") << false << 400.0 << false;
        QTest::newRow("hovered, fits") << true << 60.0 << false;
    }

    void marqueeScrollsOnlyHoveredOverflow()
    {
        QFETCH(bool, hovering);
        QFETCH(double, textWidth);
        QFETCH(bool, runs);
        QCOMPARE(ChromeLogic::marqueeRuns(hovering, textWidth, 100), runs);
    }

    void marqueeSweepTimeAndDistance_data()
    {
        QTest::addColumn<double>("overflow");
        QTest::addColumn<int>("durationMs");
        QTest::addColumn<double>("shift");
        // The durations fit (overflow + 20) / 42 seconds, held between 1200 and 14000 ms. Here 21
        // / 42 s is 500 ms, raised to 1200. The shift is the overflow plus 12, so 13.
        QTest::newRow("a little overflow takes the shortest sweep") << 1.0 << 1200 << 13.0;
        // 70 / 42 s is 1666.67 ms; expecting 1667 means the result is rounded and not cut off.
        QTest::newRow("50 px") << 50.0 << 1667 << 62.0;
        QTest::newRow("400 px at 42 px/s") << 400.0 << 10000 << 412.0;
        // Time and distance have separate caps: the sweep stops growing at 14000 ms, and the shift
        // of 9012 is cut to 4000.
        QTest::newRow("huge overflow is capped") << 9000.0 << 14000 << 4000.0;
        // -30 + 12 is still below zero, so the shift is held at 0, and the duration keeps its
        // minimum instead of turning negative.
        QTest::newRow("negative overflow") << -30.0 << 1200 << 0.0;
    }

    void marqueeSweepTimeAndDistance()
    {
        QFETCH(double, overflow);
        QFETCH(int, durationMs);
        QFETCH(double, shift);
        QCOMPARE(ChromeLogic::marqueeDurationMs(overflow), durationMs);
        QCOMPARE(ChromeLogic::marqueeShift(overflow), shift);
    }

    void reloadOrStopNeedsAPageOnTheActiveTab_data()
    {
        QTest::addColumn<QVariant>("activeId");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("page tab") << QVariant(2) << true;
        QTest::newRow("home tab") << QVariant(1) << false;
        // Neither tab in the list has id 9. A lookup that finds nothing must answer false, as it
        // does for a home tab.
        QTest::newRow("no tab with that id") << QVariant(9) << false;
        QTest::newRow("no active id") << QVariant() << false;
        // A QML null arrives as a valid QVariant that holds nullptr, unlike the invalid QVariant()
        // above. A check with isValid() alone would let it through, so it has its own row.
        QTest::newRow("null active id") << QVariant::fromValue(nullptr) << false;
        // A JavaScript number can reach C++ as a double, while the list below holds int ids. The
        // lookup has to match by value and not by variant type, so 2.0 must find tab 2.
        QTest::newRow("id as a JavaScript number") << QVariant(2.0) << true;
    }

    void reloadOrStopNeedsAPageOnTheActiveTab()
    {
        QFETCH(QVariant, activeId);
        QFETCH(bool, enabled);
        // The records are untyped maps, so the key names are the contract: a misspelt key would
        // read as an invalid QVariant and not as a compile error.
        const QVariantList tabs = {
            QVariantMap{{"id", 1}, {"url", "about:home"}, {"isHome", true}},
            QVariantMap{{"id", 2}, {"url", "https://a.example/"}, {"isHome", false}},
        };
        QCOMPARE(ChromeLogic::reloadOrStopEnabled(tabs, activeId), enabled);
    }

    void reloadOrStopIconFollowsLoading()
    {
        QCOMPARE(ChromeLogic::reloadOrStopIcon(true), QStringLiteral("close"));
        QCOMPARE(ChromeLogic::reloadOrStopIcon(false), QStringLiteral("refresh"));
    }

    void progressLine_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("shown");
        // The fraction has a floor of 0.001, but visibility goes by the raw progress. At 0 the
        // line is therefore hidden although its fraction is not zero.
        QTest::newRow("invisible at 0 even while loading") << 0.0 << true << 0.001 << false;
        QTest::newRow("partway") << 0.45 << true << 0.45 << true;
        QTest::newRow("beyond the end is clamped") << 1.7 << true << 1.0 << true;
        QTest::newRow("negative is clamped and hidden") << -0.5 << true << 0.001 << false;
        // Without loading, the leftover 0.6 is ignored: the fraction falls back to the floor and
        // the line is hidden.
        QTest::newRow("not loading") << 0.6 << false << 0.001 << false;
    }

    void progressLine()
    {
        QFETCH(double, progress);
        QFETCH(bool, loading);
        QFETCH(double, fraction);
        QFETCH(bool, shown);
        QCOMPARE(ChromeLogic::progressFraction(progress, loading), fraction);
        QCOMPARE(ChromeLogic::progressShown(progress, loading), shown);
    }

    void omniboxLeadingIcon_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("isHome");
        QTest::addColumn<bool>("notSecure");
        QTest::addColumn<QString>("icon");
        // Focus is decided before the address is looked at, so the lock gives way to the
        // magnifier. The last row shows that focus beats the certificate warning too.
        QTest::newRow("focused shows the magnifier") << "https://a.example/" << true << false << false << "search";
        QTest::newRow("https") << "https://a.example/" << false << false << false << "lock";
        // URL schemes are case-insensitive, so capitals must give the same icon as lower case. A
        // case-sensitive prefix test would fail this row and the next.
        QTest::newRow("HTTPS in capitals") << "HTTPS://A.EXAMPLE/" << false << false << false << "lock";
        QTest::newRow("HTTP in capitals") << "HTTP://A.EXAMPLE/" << false << false << false << "lock_open";
        QTest::newRow("no scheme") << "a.example/path" << false << false << false << "public";
        QTest::newRow("empty") << "" << false << false << false << "public";
        // The home flag outranks the text: an https address still gives public and not lock.
        QTest::newRow("home panel") << "https://a.example/" << false << true << false << "public";
        QTest::newRow("other scheme") << "ftp://a.example/" << false << false << false << "public";
        // The scheme alone would give lock. notSecure must override it, because the address still
        // begins with https after the error was passed.
        QTest::newRow("certificate error gone past") << "https://a.example/" << false << false << true << "gpp_bad";
        QTest::newRow("gone past, focused") << "https://a.example/" << true << false << true << "search";
    }

    void omniboxLeadingIcon()
    {
        QFETCH(QString, text);
        QFETCH(bool, focused);
        QFETCH(bool, isHome);
        QFETCH(bool, notSecure);
        QFETCH(QString, icon);
        QCOMPARE(ChromeLogic::omniboxIcon(text, focused, isHome, notSecure), icon);
    }

    void gemKindOfThePill_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("isHome");
        QTest::addColumn<bool>("notSecure");
        QTest::addColumn<GemKind>("kind");
        // Empty text and the home flag would each give Home on their own, so this row proves that
        // focus is checked first.
        QTest::newRow("focused") << "" << true << true << false << GemKind::Search;
        QTest::newRow("home panel") << "https://a.example/" << false << true << false << GemKind::Home;
        QTest::newRow("empty text") << "" << false << false << false << GemKind::Home;
        QTest::newRow("https in capitals") << "Https://a.example/" << false << false << false << GemKind::Secure;
        QTest::newRow("http") << "http://a.example/" << false << false << false << GemKind::Insecure;
        // Here the gem and the icon part ways: text without a scheme counts as Insecure for
        // gemKind, while omniboxIcon gives the same text the neutral public.
        QTest::newRow("no scheme") << "a.example" << false << false << false << GemKind::Insecure;
        QTest::newRow("certificate error gone past")
            << "https://a.example/" << false << false << true << GemKind::NotSecure;
        // Home is decided before the certificate state; otherwise this row would come out as
        // NotSecure.
        QTest::newRow("gone past, home panel") << "https://a.example/" << false << true << true << GemKind::Home;
    }

    void gemKindOfThePill()
    {
        QFETCH(QString, text);
        QFETCH(bool, focused);
        QFETCH(bool, isHome);
        QFETCH(bool, notSecure);
        QFETCH(GemKind, kind);
        QCOMPARE(ChromeLogic::gemKind(text, focused, isHome, notSecure), kind);
    }

    void gemStylesAreDistinct()
    {
        const GemStyle secure = ChromeLogic::gemStyle(GemKind::Secure);
        QCOMPARE(secure.icon, QStringLiteral("lock"));
        // A QColor built from a 24-bit number is opaque and equality includes alpha, so the
        // style's colour must be fully opaque as well.
        QCOMPARE(secure.mid, QColor(0x5CCBB4));
        QCOMPARE(ChromeLogic::gemStyle(GemKind::Insecure).icon, QStringLiteral("lock_open"));
        QCOMPARE(ChromeLogic::gemStyle(GemKind::Search).iconColor, QColor(Qt::white));
        QCOMPARE(ChromeLogic::gemStyle(GemKind::Home).light, QColor(0xCDE6FB));
    }

    void pillHostAndSubtitle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pageTitle");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("www host, path and query, no title") << "https://www.example.com/a?b=1"
                                                            << "" << false << "example.com"
                                                            << "/a?b=1";
        QTest::newRow("title is trimmed") << "https://example.com/a"
                                          << "  Docs  " << false << "example.com"
                                          << "Docs";
        // Trimming has to come before the test for an empty title: space, tab, space is not empty
        // as it stands but must count as no title.
        QTest::newRow("blank title falls back to the path") << "https://example.com/a"
                                                            << " \t " << false << "example.com"
                                                            << "/a";
        // A title that merely repeats the address is treated like a missing one, so the path is
        // shown instead.
        QTest::newRow("title equal to the address") << "https://example.com/a"
                                                    << "https://example.com/a" << false << "example.com"
                                                    << "/a";
        // A lone slash is dropped, which makes this row and the next, with no path at all, come
        // out the same.
        QTest::newRow("root path gives none") << "https://example.com/"
                                              << "" << false << "example.com"
                                              << "";
        QTest::newRow("no path gives none") << "https://example.com"
                                            << "" << false << "example.com"
                                            << "";
        // Both a title and a path are at hand here, and compact suppresses them both while the
        // host stays.
        QTest::newRow("compact has no subtitle") << "https://www.example.com/a?b=1"
                                                 << "Docs" << true << "example.com"
                                                 << "";
        QTest::newRow("host case is folded") << "https://WWW.Example.COM/"
                                             << "" << false << "example.com"
                                             << "";
        // The prefix is www with its dot. This host begins with www too but must stay whole.
        QTest::newRow("only a leading www. goes") << "http://wwwx.example/"
                                                  << "" << false << "wwwx.example"
                                                  << "";
        // Without a scheme, example.com/a parses as a relative path with no host. The host falls
        // back to the whole text, and the path is that same text, so the two columns agree.
        QTest::newRow("no host: the whole text") << "example.com/a"
                                                 << "" << false << "example.com/a"
                                                 << "example.com/a";
    }

    void pillHostAndSubtitle()
    {
        QFETCH(QString, text);
        QFETCH(QString, pageTitle);
        QFETCH(bool, compact);
        QFETCH(QString, host);
        QFETCH(QString, subtitle);
        QCOMPARE(ChromeLogic::displayHost(text), host);
        QCOMPARE(ChromeLogic::pillSubtitle(text, pageTitle, compact), subtitle);
    }

    void historyRowSecondLine_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("line");
        QTest::newRow("host kept whole") << "https://www.a.example/x?y=1"
                                         << "www.a.example";
        QTest::newRow("no host") << "about:blank"
                                 << "about:blank";
        // The space makes the host invalid. The address then comes back unchanged, so the row does
        // not end up with an empty second line.
        QTest::newRow("does not parse") << "http://exa mple.com/"
                                        << "http://exa mple.com/";
    }

    void historyRowSecondLine()
    {
        QFETCH(QString, address);
        QFETCH(QString, line);
        QCOMPARE(ChromeLogic::hostOrAddress(address), line);
    }

    void pillTrailingItem_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isHome");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<Trailing>("trailing");
        // Home and compact are both set and both lose: focus is looked at first, and then the text
        // alone decides between Clear and Gap.
        QTest::newRow("focused with text") << true << "abc" << true << true << Trailing::Clear;
        QTest::newRow("focused and empty") << true << "" << false << false << Trailing::Gap;
        QTest::newRow("home panel") << false << "" << true << false << Trailing::SmallGap;
        // Compact gives up the reload item although a page is shown; the next row differs in that
        // flag alone.
        QTest::newRow("compact") << false << "https://a.example/" << false << true << Trailing::SmallGap;
        QTest::newRow("page") << false << "https://a.example/" << false << false << Trailing::Reload;
    }

    void pillTrailingItem()
    {
        QFETCH(bool, focused);
        QFETCH(QString, text);
        QFETCH(bool, isHome);
        QFETCH(bool, compact);
        QFETCH(Trailing, trailing);
        QCOMPARE(ChromeLogic::pillTrailing(focused, text, isHome, compact), trailing);
    }

    void glassButtonFill_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("flat");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<Fill>("fill");
        QTest::newRow("resting") << true << false << false << false << Fill::Resting;
        QTest::newRow("hovered") << true << false << false << true << Fill::Hover;
        QTest::newRow("pressed beats hovered") << true << false << true << true << Fill::Pressed;
        QTest::newRow("flat resting") << true << true << false << false << Fill::NoFill;
        // A flat button is one step quieter than a normal one: nothing at rest, and under the
        // pointer the fill that a normal button has at rest.
        QTest::newRow("flat hovered") << true << true << false << true << Fill::Resting;
        // Pressing adds no further step to a flat button that is already hovered.
        QTest::newRow("flat pressed and hovered") << true << true << true << true << Fill::Resting;
        // Disabled is checked before pressed and hovered, and it removes even the resting fill of
        // a button that is not flat.
        QTest::newRow("disabled") << false << false << true << true << Fill::NoFill;
    }

    void glassButtonFill()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, flat);
        QFETCH(bool, pressed);
        QFETCH(bool, hovered);
        QFETCH(Fill, fill);
        QCOMPARE(ChromeLogic::glassButtonFill(enabled, flat, pressed, hovered), fill);
    }

    void menuRowAndTabPillFills_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<Fill>("fill");
        QTest::newRow("idle") << true << false << false << Fill::NoFill;
        QTest::newRow("hovered") << true << false << true << Fill::Hover;
        QTest::newRow("pressed") << true << true << true << Fill::Pressed;
        QTest::newRow("disabled keeps no fill") << false << true << true << Fill::NoFill;
    }

    // The table drives menuRowFill; the tab pill has its own test below. The order is enabled,
    // pressed, hovered, and unlike a glass button an idle row has no fill.
    void menuRowAndTabPillFills()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, pressed);
        QFETCH(bool, hovered);
        QFETCH(Fill, fill);
        QCOMPARE(ChromeLogic::menuRowFill(enabled, pressed, hovered), fill);
    }

    void tabPillFill()
    {
        QCOMPARE(ChromeLogic::tabPillFill(true, false), Fill::Raised);
        QCOMPARE(ChromeLogic::tabPillFill(false, true), Fill::Resting);
        QCOMPARE(ChromeLogic::tabPillFill(false, false), Fill::NoFill);
    }

    void fillColoursComeFromThePalette()
    {
        const VeskDesktopColors& dark = VeskDesktopColors::dark();
        // Comparing with named palette entries and not with numbers lets the palette be retuned
        // without touching this test.
        QCOMPARE(ChromeLogic::fillColor(Fill::Raised, true), dark.raisedFill);
        QCOMPARE(ChromeLogic::fillColor(Fill::Pressed, true), dark.controlActive);
        // An invalid QColor reports an alpha of 255, so this asks for a real transparent colour
        // and not a default-constructed one.
        QCOMPARE(ChromeLogic::fillColor(Fill::NoFill, false).alpha(), 0);
        // A menu row's hover wash is white in the dark and the accent in the light.
        QCOMPARE(ChromeLogic::menuRowFillColor(Fill::Hover, true).rgb(), QColor(Qt::white).rgb());
        // rgb() leaves the alpha out, so the colour can be compared although the wash is
        // translucent. The next line then bounds that alpha below 64 of 255, about a quarter.
        QCOMPARE(ChromeLogic::menuRowFillColor(Fill::Hover, false).rgb(), VeskDesktopColors::light().accent.rgb());
        QVERIFY(ChromeLogic::menuRowFillColor(Fill::Hover, false).alpha() < 64);
        QCOMPARE(ChromeLogic::glassIconColor(true, false), VeskDesktopColors::light().ink);
        // QColor stores alpha as a 16-bit integer, so 0.45 becomes 29491 / 65535, slightly more
        // than 0.45. The check passes because QCOMPARE compares floats with a tolerance.
        QCOMPARE(ChromeLogic::glassIconColor(false, false).alphaF(), 0.45f);
    }

    void homeGeometry_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("topGap");
        QTest::addColumn<double>("scrim");
        // No single factor fits both rows: from height 100 to 1000 the gap grows about 5.6 times
        // and the scrim about 7.9 times. Replacing either formula with a plain share of the height
        // would break a row.
        QTest::newRow("short window") << 100.0 << 32.0 << 66.0;
        QTest::newRow("tall window") << 1000.0 << 180.0 << 520.0;
    }

    void homeGeometry()
    {
        QFETCH(double, height);
        QFETCH(double, topGap);
        QFETCH(double, scrim);
        QCOMPARE(ChromeLogic::homeTopGap(height), topGap);
        QCOMPARE(ChromeLogic::homeScrimHeight(height), scrim);
    }

    void favoriteTileBlendsItsPastelOverTheBase_data()
    {
        QTest::addColumn<bool>("isDark");
        QTest::addColumn<double>("share");
        // The share is the weight of the pastel; the base gets the rest, 0.54 in the light theme
        // and 0.66 in the dark.
        QTest::newRow("light") << false << 0.46;
        QTest::newRow("dark") << true << 0.34;
    }

    void favoriteTileBlendsItsPastelOverTheBase()
    {
        QFETCH(bool, isDark);
        QFETCH(double, share);
        const QString label = QStringLiteral("example.com");
        // The pastel depends on the label and the theme, so both must be the ones passed to
        // favoriteTileTop, or the expected mix starts from another colour.
        const QColor pastel = pastelFor(label, isDark);
        const QColor base = ChromeLogic::favoriteTileBase(isDark, false);
        const QColor top = ChromeLogic::favoriteTileTop(label, isDark, false);
        // A linear mix of one channel: 200 over 100 with a share of 0.46 gives 92 + 54 = 146.
        const auto mixed = [share](int over, int under) { return over * share + under * (1 - share); };
        // The mix is fractional while the channel is a whole number, so a difference of one step
        // is accepted as rounding.
        QVERIFY(qAbs(top.red() - mixed(pastel.red(), base.red())) <= 1);
        QVERIFY(qAbs(top.green() - mixed(pastel.green(), base.green())) <= 1);
        QVERIFY(qAbs(top.blue() - mixed(pastel.blue(), base.blue())) <= 1);
        // Hovering lightens the base.
        QVERIFY(ChromeLogic::favoriteTileBase(isDark, true).lightness() > base.lightness());
    }
};

// This main creates a QCoreApplication, which is enough because the test opens no window. The moc
// include after it is needed since a Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestChromeLogic)
#include "test_chrome_logic.moc"
