/*
 * Shows the DesktopChrome QML item in a test window and checks it from outside: tabs and state go
 * in as properties, mouse and keys go in through the window, and the results are read from item
 * geometry, properties and signal spies. Items are looked up by name, so the names in the QML are
 * part of what these tests depend on. A chrome has to be shown before anything can be found in it.
 * Where the result may come after a deferred call or an animation, the QTRY macros keep the event
 * loop running until it arrives.
 */
#include "chrome_test_window.h"
#include "providers/tabs_controller.h"

#include <QQmlEngineExtensionPlugin>
#include <QSignalSpy>
#include <QtTest>

// Refers to the statically linked plugin of the QML module. Without such a reference the linker
// can drop it, and "import Brindle" would then fail at run time.
Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using test::ChromeTestWindow;

namespace {

// isHome is derived from the address, so a record cannot contradict itself: "about:home" makes a
// home tab and another address makes a page.
QVariantMap tabRecord(qint64 id, const QString& url, const QString& title = {}, bool asleep = false)
{
    return {{"id", id}, {"url", url}, {"title", title}, {"asleep", asleep}, {"isHome", url == "about:home"}};
}

// Ids start at 1, so they differ from zero-based positions: pageTabs(2) holds ids 1 and 2 at
// positions 0 and 1. A count of 0 gives an empty list.
QVariantList pageTabs(int count)
{
    QVariantList tabs;
    for (int i = 1; i <= count; ++i) {
        tabs << tabRecord(i, QStringLiteral("https://site%1.example/").arg(i), QStringLiteral("Site %1").arg(i));
    }
    return tabs;
}

const QByteArray kChrome = "import QtQuick\nimport Brindle\nDesktopChrome { hintText: 'Search' }";

} // namespace

// Qt Test runs its tests on a single object, so they share m_window and its container. Each test
// shows a chrome of its own, and an item pointer should not be kept from one test to the next.
class TestDesktopChromeView : public QObject {
    Q_OBJECT

    ChromeTestWindow m_window;

    // Returns null when the chrome cannot be shown. QVERIFY returns without a value on failure and
    // so cannot be used in here; the callers verify the result instead. The tabs are set before
    // the active id, so the id already has a tab to refer to.
    QQuickItem* showChrome(const QVariantList& tabs, const QVariant& activeId, int width = 1000)
    {
        QQuickItem* chrome = m_window.show(kChrome, QSize(width, 84));
        if (chrome) {
            chrome->setProperty("tabs", tabs);
            chrome->setProperty("activeTabId", activeId);
        }
        return chrome;
    }

private slots:
    void pillsShareTheRow_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<double>("pillWidth");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("one tab") << 1 << 220.0 << false;
        // 20 pills of 120 need 2400 in a row of 1000, so the content must be wider than the list.
        QTest::newRow("twenty tabs") << 20 << 120.0 << true;
    }

    void pillsShareTheRow()
    {
        QFETCH(int, tabs);
        QFETCH(double, pillWidth);
        QFETCH(bool, scrolls);
        // The row is inset by 8 on both sides of a 1016 wide chrome: 1000 wide.
        QVERIFY(showChrome(pageTabs(tabs), 1, 1016));
        const QList<QQuickItem*> pills = m_window.findAll("tabPill");
        // The loop below would pass without checking anything if no pill were found.
        QVERIFY(!pills.isEmpty());
        for (QQuickItem* pill : pills) {
            QCOMPARE(pill->width(), pillWidth);
        }
        auto* list = m_window.find("tabList");
        QCOMPARE(list->property("contentWidth").toDouble() > list->width(), scrolls);
    }

    // A button's tip explains it before the press; once pressed it stays away (it would sit over
    // the menu the press opened) until the pointer leaves and comes back. The tip is built on the
    // first hover and kept.
    void pressedButtonsTipWaitsForThePointerToLeave()
    {
        // The chrome needs a menuTooltip, which kChrome does not set, so this test brings its own
        // QML.
        QVERIFY(
            m_window.show("import QtQuick\nimport Brindle\nDesktopChrome { menuTooltip: 'Menu' }", QSize(1000, 84)));
        QQuickItem* button = m_window.find("menuButton");
        QVERIFY(button);
        // A tool tip is a popup, which is a QObject but not a QQuickItem, so the search covers
        // plain objects. inherits() goes by class name and accepts derived classes too, which
        // avoids a private Qt header.
        const auto findTip = [button]() -> QObject* {
            for (QObject* child : button->findChildren<QObject*>()) {
                if (child->inherits("QQuickToolTip")) {
                    return child;
                }
            }
            return nullptr;
        };
        // Nothing may be built before the first hover; this also proves that the tip found later
        // came from it.
        QVERIFY(!findTip());
        m_window.hover(button);
        QTRY_VERIFY(findTip());
        QObject* tip = findTip();
        QCOMPARE(tip->property("text").toString(), QStringLiteral("Menu"));
        // Existing and being visible are two steps, since a tip can open after a delay, so each
        // has its own wait.
        QTRY_VERIFY(tip->property("visible").toBool());
        // The pointer stays on the button after the click, so the tip has to go away because of
        // the press and not because the hover ended.
        m_window.click(button);
        QTRY_VERIFY(!tip->property("visible").toBool());
        m_window.leave();
        m_window.hover(button);
        QTRY_VERIFY(tip->property("visible").toBool());
        m_window.leave();
        QTRY_VERIFY(!tip->property("visible").toBool());
    }

    // Keys typed at once after Ctrl+L land in the field before its deferred select-all of a
    // click runs: that select-all must not take what was typed, or the next key replaces it.
    void keysTypedRightAfterFocusingAreKept()
    {
        QQuickItem* chrome = showChrome(pageTabs(1), 1);
        QVERIFY(chrome);
        chrome->setProperty("addressText", QStringLiteral("https://site1.example/"));
        QMetaObject::invokeMethod(chrome, "focusAddress");
        // No events are processed between focusing and this key, so a queued select-all is still
        // pending when x arrives. The x must already replace the old address.
        QTest::keyClick(m_window.view(), Qt::Key_X);
        // Lets the pending select-all run. If it selected the x, the next key would replace it and
        // leave "y" instead of "xy".
        QCoreApplication::processEvents();
        QTest::keyClick(m_window.view(), Qt::Key_Y);
        QCOMPARE(chrome->property("addressText").toString(), QStringLiteral("xy"));
    }

    // With more tabs than fit, the active tab's pill and the new-tab button stay in view,
    // wherever the active tab is and however the selection moves.
    void activeTabAndNewTabButtonStayInView_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("selectedLater");
        // 30 pills at the minimum of 120 need 3600 in a row of 1000. The second selection lies far
        // from the first, so the list has to travel in both directions across the rows.
        QTest::newRow("first") << 1 << 30;
        QTest::newRow("middle") << 15 << 2;
        QTest::newRow("last") << 30 << 1;
    }

    void activeTabAndNewTabButtonStayInView()
    {
        QFETCH(int, active);
        QFETCH(int, selectedLater);
        QQuickItem* chrome = showChrome(pageTabs(30), active, 1016);
        QVERIFY(chrome);
        auto* list = qobject_cast<QQuickItem*>(m_window.find("tabList"));
        QQuickItem* plus = m_window.find("newTabButton");
        QVERIFY(list && plus);
        // Both boxes are mapped into the chrome's coordinates, because a pill's own position moves
        // with the scrolled content. Just the horizontal edges count, with half a pixel allowed
        // for rounding.
        const auto inView = [&](QQuickItem* item) {
            const QRectF box = item->mapRectToItem(chrome, QRectF(0, 0, item->width(), item->height()));
            const QRectF room = list->mapRectToItem(chrome, QRectF(0, 0, list->width(), list->height()));
            return box.left() >= room.left() - 0.5 && box.right() <= room.right() + 0.5;
        };
        // Looked up afresh on each call, since the pill that is active changes with the selection
        // and the list may replace its items while it scrolls.
        const auto activePill = [&]() -> QQuickItem* {
            for (QQuickItem* pill : m_window.findAll("tabPill")) {
                if (pill->property("active").toBool() && pill->isVisible()) {
                    return pill;
                }
            }
            return nullptr;
        };
        // The first pass sets the id that is already active and so checks the initial position;
        // the second one checks a jump.
        for (const int selected : {active, selectedLater}) {
            chrome->setProperty("activeTabId", selected);
            // The null test comes first, because no pill may be active yet while the list is still
            // moving.
            QTRY_VERIFY(activePill() && activePill()->property("tabId").toLongLong() == selected &&
                        inView(activePill()));
            const QRectF button = plus->mapRectToItem(chrome, QRectF(0, 0, plus->width(), plus->height()));
            // The button must lie between the list's right edge and the chrome's, so it neither
            // covers the pills nor is pushed out of the window. The message gives its left edge on
            // failure.
            QVERIFY2(button.right() <= chrome->width() &&
                         button.left() >= list->mapToItem(chrome, QPointF(list->width(), 0)).x() - 0.5,
                     qPrintable(QString::number(button.left())));
        }
    }

    void wheelScrollsTheTabRowSideways()
    {
        QVERIFY(showChrome(pageTabs(20), 1));
        auto* list = m_window.find("tabList");
        QCOMPARE(list->property("contentX").toDouble(), 0.0);
        // 120 is one standard wheel notch in Qt's units. 20 pills overflow the row, so there is
        // somewhere to scroll to.
        m_window.wheel(list, -120);
        QTRY_VERIFY(list->property("contentX").toDouble() > 0);
    }

    void pillsFollowTheTabsModel()
    {
        AppContainer& container = m_window.container();
        container.tabs()->load();
        QQuickItem* chrome = m_window.show(kChrome, QSize(1000, 84));
        QVERIFY(chrome);
        // The tabs property is given a model object here instead of a list. The cast to QObject*
        // stores the pointer under a type that QML can use.
        chrome->setProperty("tabs", QVariant::fromValue<QObject*>(container.tabs()->model()));
        QTRY_COMPARE(m_window.findAll("tabPill").size(), container.tabs()->state().tabs.size());
        container.tabs()->newTab();
        // The expected count is read from the controller again, so the test does not depend on how
        // many tabs load() produced.
        QTRY_COMPARE(m_window.findAll("tabPill").size(), container.tabs()->state().tabs.size());
    }

    void pillTitleAndMarquee()
    {
        const QString longTitle = QStringLiteral("An exceedingly long page title that cannot possibly fit in one pill");
        QVERIFY(showChrome(
            {tabRecord(1, "https://untitled.example/"), tabRecord(2, "https://long.example/", longTitle)}, 1));
        const QList<QQuickItem*> pills = m_window.findAll("tabPill");
        QCOMPARE(pills.size(), 2);
        // The marquee is recognised by its "scrolling" property. The cast on the null return gives
        // both returns the same type, which the lambda's deduced return type requires.
        auto marqueeOf = [](QQuickItem* pill) {
            for (QQuickItem* child : pill->findChildren<QQuickItem*>()) {
                if (child->property("scrolling").isValid()) {
                    return child;
                }
            }
            return static_cast<QQuickItem*>(nullptr);
        };
        // The first tab has no title, so its pill falls back to the address.
        QCOMPARE(marqueeOf(pills[0])->property("text").toString(), QStringLiteral("https://untitled.example/"));

        QQuickItem* marquee = marqueeOf(pills[1]);
        QCOMPARE(marquee->property("text").toString(), longTitle);
        QVERIFY(!marquee->property("scrolling").toBool());
        m_window.hover(pills[1]);
        QTRY_VERIFY(marquee->property("scrolling").toBool());
        QTRY_VERIFY(marquee->property("phase").toDouble() > 0);
        m_window.leave();
        QTRY_VERIFY(!marquee->property("scrolling").toBool());
        // Checked without waiting: the phase must be back at 0 as soon as scrolling ends, so the
        // title is not left partly shifted.
        QCOMPARE(marquee->property("phase").toDouble(), 0.0);
    }

    void pillClicksSelectAndCloseButtonCloses()
    {
        QQuickItem* chrome = showChrome(pageTabs(2), 1);
        QVERIFY(chrome);
        // The signals are declared in QML, so the string form of connecting is used, and an
        // untyped QML parameter appears as QVariant.
        QSignalSpy selected(chrome, SIGNAL(selectTab(QVariant)));
        QSignalSpy closed(chrome, SIGNAL(closeTab(QVariant)));
        QQuickItem* second = m_window.findAll("tabPill").at(1);
        m_window.click(second);
        QCOMPARE(selected.size(), 1);
        // The signal carries the tab's id and not its position: the second pill is at position 1
        // and reports 2.
        QCOMPARE(selected.first().first().toInt(), 2);

        m_window.hover(second);
        QQuickItem* close = nullptr;
        for (QQuickItem* button : m_window.findAll("tabCloseButton")) {
            // Other pills can have a close button too, so the one wanted is the visible one inside
            // the hovered pill.
            if (button->isVisible() && second->isAncestorOf(button)) {
                close = button;
            }
        }
        QVERIFY(close);
        m_window.click(close);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.first().first().toInt(), 2);
        // Still one: the click on the close button must not fall through to the pill and select
        // the tab being closed.
        QCOMPARE(selected.size(), 1);
    }

    void reloadOrStopButton_data()
    {
        QTest::addColumn<QString>("activeUrl");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("icon");
        QTest::newRow("home tab") << "about:home" << false << false << "refresh";
        QTest::newRow("page") << "https://a.example/" << false << true << "refresh";
        QTest::newRow("page loading") << "https://a.example/" << true << true << "close";
    }

    void reloadOrStopButton()
    {
        QFETCH(QString, activeUrl);
        QFETCH(bool, loading);
        QFETCH(bool, enabled);
        QFETCH(QString, icon);
        QQuickItem* chrome = showChrome({tabRecord(5, activeUrl)}, 5);
        QVERIFY(chrome);
        chrome->setProperty("loading", loading);
        QQuickItem* button = m_window.find("reloadOrStopButton");
        QCOMPARE(button->isEnabled(), enabled);
        QCOMPARE(button->property("icon").toString(), icon);

        QSignalSpy pressed(chrome, SIGNAL(reloadOrStop()));
        m_window.click(button);
        // The click is sent to the disabled button as well, so the home tab row proves that no
        // signal comes out of it.
        QCOMPARE(pressed.size(), enabled ? 1 : 0);
    }

    void progressLineShowsOnlyWithProgress()
    {
        QQuickItem* chrome = showChrome(pageTabs(1), 1);
        QVERIFY(chrome);
        QQuickItem* line = m_window.find("chromeProgress");
        QQuickItem* bar = line->childItems().first();
        chrome->setProperty("loading", true);
        chrome->setProperty("progress", 0.0);
        QCOMPARE(line->property("shown").toBool(), false);
        // Loading at progress 0 must not show the bar, in agreement with progressShown in the
        // logic test.
        QCOMPARE(bar->opacity(), 0.0);

        chrome->setProperty("progress", 0.5);
        QTRY_COMPARE(bar->opacity(), 1.0);
        QCOMPARE(bar->width(), line->width() * 0.5);

        // The progress stays at 0.5, so the bar has to fade out because of the loading flag alone.
        chrome->setProperty("loading", false);
        QTRY_COMPARE(bar->opacity(), 0.0);
    }

    void omniboxIconFollowsTheAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        QTest::newRow("HTTP in capitals") << "HTTP://PLAIN.EXAMPLE/"
                                          << "lock_open";
        QTest::newRow("https") << "https://secure.example/"
                               << "lock";
        QTest::newRow("no scheme") << "plain.example"
                                   << "public";
    }

    void omniboxIconFollowsTheAddress()
    {
        QFETCH(QString, text);
        QFETCH(QString, icon);
        QQuickItem* chrome = showChrome(pageTabs(1), 1);
        QVERIFY(chrome);
        chrome->setProperty("addressText", text);
        QCOMPARE(m_window.find("omniboxIcon")->property("name").toString(), icon);
        QMetaObject::invokeMethod(chrome, "focusAddress");
        QTRY_VERIFY(chrome->property("addressFocused").toBool());
        // Whatever icon the address gave, focus replaces it with the magnifier.
        QCOMPARE(m_window.find("omniboxIcon")->property("name").toString(), QStringLiteral("search"));
    }

    void omniboxSelectsOnFocusSubmitsOnEnterAndClears()
    {
        QQuickItem* chrome = showChrome(pageTabs(1), 1);
        QVERIFY(chrome);
        chrome->setProperty("addressText", QStringLiteral("https://a.example/"));
        QQuickItem* input = m_window.find("addressInput");
        QQuickItem* clear = m_window.find("clearAddressButton");
        QVERIFY(!clear->isVisible());

        m_window.click(input);
        QTRY_VERIFY(chrome->property("addressFocused").toBool());
        // The selection after a click is deferred, so it has to be waited for. Typing earlier
        // would add to the address instead of replacing it.
        QTRY_COMPARE(input->property("selectedText").toString(), QStringLiteral("https://a.example/"));
        QVERIFY(clear->isVisible());

        QSignalSpy submitted(chrome, SIGNAL(submitted(QString)));
        for (const QChar c : QStringLiteral("qt docs")) {
            QTest::keyClick(m_window.view(), c.toLatin1());
        }
        QTest::keyClick(m_window.view(), Qt::Key_Return);
        QCOMPARE(submitted.size(), 1);
        // Exactly the typed text: the selected address was replaced by the first key and is not
        // part of what is submitted.
        QCOMPARE(submitted.first().first().toString(), QStringLiteral("qt docs"));

        m_window.click(clear);
        QCOMPARE(chrome->property("addressText").toString(), QString());
        // The clear button needs text as well as focus, so emptying the field hides it.
        QVERIFY(!clear->isVisible());
    }

    void disabledGlassButtonIgnoresClicks()
    {
        QQuickItem* chrome = showChrome(pageTabs(1), 1);
        QVERIFY(chrome);
        chrome->setProperty("backEnabled", false);
        chrome->setProperty("forwardEnabled", true);
        QSignalSpy back(chrome, SIGNAL(back()));
        QSignalSpy forward(chrome, SIGNAL(forward()));
        // Both buttons are clicked in the same way, so the forward signal shows that the clicks do
        // arrive and that back stayed silent because it is disabled.
        m_window.click(m_window.find("backButton"));
        m_window.click(m_window.find("forwardButton"));
        QCOMPARE(back.size(), 0);
        QCOMPARE(forward.size(), 1);
    }

    void heightFollowsTheTabRow()
    {
        QQuickItem* chrome = showChrome(pageTabs(1), 1);
        QVERIFY(chrome);
        QCOMPARE(chrome->implicitHeight(), 84.0);
        QVERIFY(m_window.find("tabRow"));
        chrome->setProperty("showTabRow", false);
        // The height follows the property at once, while the row's items may be destroyed later
        // from the event loop; hence a plain compare here and a wait below.
        QCOMPARE(chrome->implicitHeight(), 46.0);
        // Beside the vertical rail the row is not built at all.
        QTRY_VERIFY(!m_window.find("tabRow"));
    }
};

// Unlike the logic test, this one needs a GUI application, because it shows a window and sends it
// input.
QTEST_MAIN(TestDesktopChromeView)
#include "test_desktop_chrome_view.moc"
