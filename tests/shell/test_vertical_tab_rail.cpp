#include "panel_test_window.h"
#include "providers/browser_tab.h"
#include "providers/record_list_model.h"

#include <QQmlContext>
#include <QQmlEngineExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

namespace {

// A pinned rail (so that it is open without waiting for the hover) over three tabs, with every
// action it reports recorded on the window.
const QByteArray kWindow = R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    id: root
    width: 600; height: 500
    property var tabModel
    property var actions: []
    property bool pinned: true
    VerticalTabRail {
        objectName: "rail"
        height: parent.height
        tabs: tabModel
        activeId: 2
        pinned: root.pinned
        homeLabel: "Start"
        onSelectTab: id => actions.push("select " + id)
        onCloseTab: id => actions.push("close " + id)
        onNewTab: actions.push("new")
        onTogglePin: actions.push("pin")
    }
}
)";

QList<BrowserTab> threeTabs()
{
    BrowserTab home;
    home.id = 1;
    home.url = QStringLiteral("about:home");
    BrowserTab news;
    news.id = 2;
    news.url = QStringLiteral("https://news.example/");
    news.title = QStringLiteral("News");
    BrowserTab blank;
    blank.id = 3;
    blank.url = QStringLiteral("https://blank.example/page");
    blank.title = QStringLiteral("   ");
    return {home, news, blank};
}

} // namespace

class TestVerticalTabRail : public QObject {
    Q_OBJECT

    test::PanelTestWindow m_env;
    RecordListModel<BrowserTab> m_tabs;
    QQuickItem* m_rail = nullptr;

    QStringList actions() const { return m_env.window()->property("actions").toStringList(); }

    // The rail's row for a tab, found by the text it shows. Rows belong to the list's visual
    // tree, not to the rail's object tree.
    static QQuickItem* row(QQuickItem* under, const QString& shown)
    {
        for (QQuickItem* item : under->childItems()) {
            if (item->property("title").toString() == shown && item->property("active").isValid()) {
                return item;
            }
            if (QQuickItem* found = row(item, shown)) {
                return found;
            }
        }
        return nullptr;
    }
    QQuickItem* row(const QString& shown) const { return row(m_rail, shown); }

    // The items of the open tab menu, top to bottom.
    QList<QQuickItem*> menuItems() const
    {
        QList<QQuickItem*> items;
        for (QQuickItem* candidate : m_env.window()->findChildren<QQuickItem*>()) {
            if (candidate->inherits("QQuickMenuItem") && candidate->isVisible()) {
                items << candidate;
            }
        }
        std::sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        return items;
    }

    // Forty tabs "Site 1" to "Site 40" (ids 1 to 40): more than the rail holds.
    static QList<BrowserTab> fortySites()
    {
        QList<BrowserTab> many;
        for (int i = 1; i <= 40; ++i) {
            BrowserTab tab;
            tab.id = i;
            tab.url = QStringLiteral("https://site%1.example/").arg(i);
            tab.title = QStringLiteral("Site %1").arg(i);
            many << tab;
        }
        return many;
    }

private slots:
    void init()
    {
        m_tabs.reset(threeTabs());
        QVERIFY(m_env.show(kWindow));
        m_env.window()->setProperty("tabModel", QVariant::fromValue<QObject*>(&m_tabs));
        m_rail = m_env.find<QQuickItem>(QStringLiteral("rail"));
        QTRY_COMPARE(m_rail->width(), 260.0);
    }

    void showsTitlesAddressesAndTheHomeLabel()
    {
        QTRY_VERIFY(row(QStringLiteral("News")));
        QVERIFY(row(QStringLiteral("Start")));
        QVERIFY(row(QStringLiteral("https://blank.example/page")));
        QVERIFY(row(QStringLiteral("News"))->property("active").toBool());
        QVERIFY(!row(QStringLiteral("Start"))->property("active").toBool());
    }

    void clicksSelectAndClose()
    {
        QTRY_VERIFY(row(QStringLiteral("Start")));
        m_env.click(row(QStringLiteral("Start")));
        // The active tab shows its close button; closing must not also select it.
        QQuickItem* close = nullptr;
        for (QQuickItem* item : row(QStringLiteral("News"))->childItems()) {
            if (item->objectName() == QLatin1String("railCloseButton")) {
                close = item;
            }
        }
        QVERIFY(close && close->isVisible());
        m_env.click(close);
        QCOMPARE(actions(), (QStringList{"select 1", "close 2"}));
    }

    // The scroll bar is set up once the tabs overflow the rail, attached to the list: dragging it
    // scrolls the tabs.
    void scrollBarComesWithTheOverflow()
    {
        const auto scrollBar = [this]() -> QQuickItem* {
            for (QQuickItem* item : m_rail->findChildren<QQuickItem*>()) {
                if (item->inherits("QQuickScrollBar")) {
                    return item;
                }
            }
            return nullptr;
        };
        QTRY_VERIFY(row(QStringLiteral("News")));
        QVERIFY(!scrollBar());

        m_tabs.reset(fortySites());
        QTRY_VERIFY(scrollBar());
        auto* list = m_env.find<QQuickItem>(QStringLiteral("railTabList"));
        QVERIFY(list);
        QQuickItem* bar = scrollBar();
        QCOMPARE(bar->parentItem(), list);
        QTRY_VERIFY(bar->property("size").toDouble() < 1);
        QVERIFY(QMetaObject::invokeMethod(bar, "increase"));
        QTRY_VERIFY(list->property("contentY").toDouble() > 0);
    }

    // With more tabs than the rail holds, the active one is scrolled into view when it changes,
    // wherever it lies in the list, and also when the tabs arrive after the active id.
    void activeTabStaysInView_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("selectedLater");

        QTest::newRow("last, then first") << 40 << 1;
        QTest::newRow("middle, then last") << 23 << 40;
        QTest::newRow("first, then middle") << 1 << 23;
    }

    void activeTabStaysInView()
    {
        QFETCH(int, active);
        QFETCH(int, selectedLater);
        m_rail->setProperty("activeId", active);
        m_tabs.reset(fortySites());
        auto* list = m_env.find<QQuickItem>(QStringLiteral("railTabList"));
        QVERIFY(list);
        QTRY_VERIFY(list->property("contentHeight").toDouble() > list->height());
        const auto inView = [&](int id) {
            QQuickItem* shown = row(QStringLiteral("Site %1").arg(id));
            if (!shown || !shown->isVisible() || !shown->property("active").toBool()) {
                return false;
            }
            const QRectF box = shown->mapRectToItem(list, QRectF(0, 0, shown->width(), shown->height()));
            return box.top() >= -0.5 && box.bottom() <= list->height() + 0.5;
        };
        QTRY_VERIFY(inView(active));
        m_rail->setProperty("activeId", selectedLater);
        QTRY_VERIFY(inView(selectedLater));
    }

    void tabMenuRunsItsItemOnceClosed_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("close tab") << 0 << QStringList{"close 3"};
        QTest::newRow("new tab") << 1 << QStringList{"new"};
        QTest::newRow("dismissed") << -1 << QStringList{};
    }

    void tabMenuRunsItsItemOnceClosed()
    {
        QFETCH(int, item);
        QFETCH(QStringList, expected);

        QTRY_VERIFY(row(QStringLiteral("https://blank.example/page")));
        m_env.click(row(QStringLiteral("https://blank.example/page")), Qt::RightButton);
        QTRY_COMPARE(menuItems().size(), 2);
        QVERIFY(actions().isEmpty());
        if (item < 0) {
            QTest::keyClick(m_env.window(), Qt::Key_Escape);
        } else {
            m_env.click(menuItems().at(item));
        }
        QTRY_COMPARE(actions(), expected);
    }

    void headButtonsOpenTabsAndTogglePin()
    {
        m_env.click(m_rail->findChild<QQuickItem*>(QStringLiteral("railNewTabButton")));
        m_env.click(m_rail->findChild<QQuickItem*>(QStringLiteral("railPinButton")));
        QCOMPARE(actions(), (QStringList{"new", "pin"}));
    }

    void unpinnedRailIsAStripThatOpensOnAClickOfItsEmptyArea()
    {
        m_env.window()->setProperty("pinned", false);
        QTRY_COMPARE(m_rail->width(), 48.0);
        QVERIFY(!m_rail->property("hoverExpanded").toBool());
        // The foot of the collapsed rail is empty space.
        m_env.clickAt(m_rail->mapToScene(QPointF(24, m_rail->height() - 20)));
        QVERIFY(m_rail->property("hoverExpanded").toBool());
        QTRY_COMPARE(m_rail->width(), 260.0);
    }
};

QTEST_MAIN(TestVerticalTabRail)
#include "test_vertical_tab_rail.moc"
