#include "chrome_test_window.h"
#include "providers/favorites_controller.h"
#include "providers/history_controller.h"
#include "shell/desktop_menu_entry.h"

#include <QQmlEngineExtensionPlugin>
#include <QSignalSpy>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using test::ChromeTestWindow;

namespace {

QVariantList favorites(int count)
{
    QVariantList list;
    for (int i = 1; i <= count; ++i) {
        list << QVariant::fromValue(
            FavoriteItem{i, QStringLiteral("Fav %1").arg(i), QStringLiteral("https://f%1.example/").arg(i)});
    }
    return list;
}

QVariantList history(const QStringList& urls)
{
    QVariantList list;
    qint64 id = 0;
    for (const QString& url : urls) {
        ++id;
        list << QVariant::fromValue(HistoryItem{id, url, QStringLiteral("Visit %1").arg(id), 100 - id});
    }
    return list;
}

QStringList sites(int count)
{
    QStringList urls;
    for (int i = 0; i < count; ++i) {
        urls << QStringLiteral("https://site%1.example/").arg(i);
    }
    return urls;
}

const QByteArray kHome = "import QtQuick\nimport Brindle\n"
                         "DesktopHomePanel { appName: 'Vesk'; searchHint: 'Search'; recentLabel: 'Recent'; addLabel: "
                         "'Add'; removeLabel: 'Remove' }";

DesktopMenuEntry entry(const QString& icon, const QString& label, bool enabled, const QString& action)
{
    DesktopMenuEntry e;
    e.icon = icon;
    e.label = label;
    e.enabled = enabled;
    e.action = action;
    return e;
}

} // namespace

class TestDesktopHomeView : public QObject {
    Q_OBJECT

    ChromeTestWindow m_window;

    QQuickItem* showHome(const QVariantList& favoriteList, const QVariantList& historyList, bool collapsed = false)
    {
        QQuickItem* panel = m_window.show(kHome, QSize(900, 1100));
        if (panel) {
            panel->setProperty("favorites", favoriteList);
            panel->setProperty("history", historyList);
            panel->setProperty("recentCollapsed", collapsed);
        }
        return panel;
    }

private slots:
    void twelveFavouriteTilesThenTheAddTile()
    {
        QVERIFY(showHome(favorites(14), {}));
        QCOMPARE(m_window.findAll("favoriteWell").size(), 12);
        QCOMPARE(m_window.findAll("addFavoriteWell").size(), 1);
    }

    void recentRows_data()
    {
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<int>("rows");
        QTest::newRow("same address three times") << QStringList(3, "https://a.example/") << 1;
        QTest::newRow("a hundred visits") << sites(100) << 5;
        QTest::newRow("no history: no block at all") << QStringList{} << 0;
    }

    void recentRows()
    {
        QFETCH(QStringList, urls);
        QFETCH(int, rows);
        QVERIFY(showHome(favorites(1), history(urls)));
        QCOMPARE(m_window.findAll("recentRow").size(), rows);
        QCOMPARE(m_window.find("recentBlock")->isVisible(), rows > 0);
    }

    void tilesOpenRemoveAndAdd()
    {
        QQuickItem* panel = showHome(favorites(2), {});
        QVERIFY(panel);
        QSignalSpy opened(panel, SIGNAL(openFavorite(QString)));
        QSignalSpy removed(panel, SIGNAL(removeFavorite(QVariant)));
        QSignalSpy added(panel, SIGNAL(addFavorite()));
        const QList<QQuickItem*> wells = m_window.findAll("favoriteWell");

        m_window.click(wells[1]);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first().toString(), QStringLiteral("https://f2.example/"));

        // A long press opens the tile's menu and removes nothing by itself; its Remove does.
        // The menu opens in the window's overlay, outside the panel.
        const auto menuItem = [panel](const QString& label) -> QQuickItem* {
            QList<QQuickItem*> pending{panel->window()->contentItem()};
            while (!pending.isEmpty()) {
                QQuickItem* item = pending.takeFirst();
                if (item->objectName() == QLatin1String("favoriteMenuItem") && item->isVisible() &&
                    item->property("text").toString() == label) {
                    return item;
                }
                pending.append(item->childItems());
            }
            return nullptr;
        };
        QVERIFY(m_window.longPress(wells[0]));
        QQuickItem* remove = nullptr;
        QTRY_VERIFY((remove = menuItem(QStringLiteral("Remove"))));
        QCOMPARE(removed.size(), 0);
        m_window.click(remove);
        QTRY_COMPARE(removed.size(), 1);
        QCOMPARE(removed.first().first().toInt(), 1);
        QCOMPARE(opened.size(), 1);
        QTRY_VERIFY(!menuItem(QStringLiteral("Remove")));

        QQuickItem* add = m_window.find("addFavoriteWell");
        QVERIFY(m_window.longPress(add));
        QVERIFY(!menuItem(QStringLiteral("Remove")));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(added.size(), 0);
        m_window.click(add);
        QCOMPARE(added.size(), 1);
    }

    void hoveredTileLifts()
    {
        QVERIFY(showHome(favorites(1), {}));
        QQuickItem* tile = m_window.find("favoriteTile");
        const double restingY = tile->mapToScene(QPointF()).y();
        m_window.hover(m_window.find("favoriteWell"));
        QTRY_VERIFY(tile->mapToScene(QPointF()).y() < restingY);
        m_window.leave();
        QTRY_COMPARE(tile->mapToScene(QPointF()).y(), restingY);
    }

    void recentBlockOpensAndToggles()
    {
        QQuickItem* panel = showHome({}, history({"https://a.example/", "https://b.example/"}));
        QVERIFY(panel);
        QSignalSpy opened(panel, SIGNAL(openAddress(QString)));
        QSignalSpy toggled(panel, SIGNAL(recentCollapsedToggled(bool)));
        m_window.click(m_window.findAll("recentRow").at(1));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first().toString(), QStringLiteral("https://b.example/"));

        m_window.click(m_window.find("recentHeader"));
        QCOMPARE(toggled.size(), 1);
        QCOMPARE(toggled.takeFirst().first().toBool(), true);

        panel->setProperty("recentCollapsed", true);
        QVERIFY(!m_window.find("recentCard")->isVisible());
        m_window.click(m_window.find("recentExpandButton"));
        QCOMPARE(toggled.size(), 1);
        QCOMPARE(toggled.first().first().toBool(), false);
    }

    void searchPromptAsksForTheAddressField()
    {
        QQuickItem* panel = showHome({}, {});
        QVERIFY(panel);
        QSignalSpy focus(panel, SIGNAL(focusAddress()));
        m_window.click(m_window.find("searchPrompt"));
        QCOMPARE(focus.size(), 1);
    }

    void menuCardListsGroupsAndIgnoresDisabledRows()
    {
        QQuickItem* card = m_window.show(
            "import QtQuick\nimport Brindle\nItem { DesktopMenuCard { objectName: 'card' } }", QSize(320, 400));
        QVERIFY(card);
        card = m_window.find("card");
        card->setProperty("groups", QVariantList{
                                        QVariantList{QVariant::fromValue(entry("home", "Home", true, "home"))},
                                        QVariantList{QVariant::fromValue(entry("code", "Page source", false, "source")),
                                                     QVariant::fromValue(entry("history", "History", true, "history"))},
                                    });
        QCOMPARE(card->width(), 264.0);
        QCOMPARE(m_window.findAll("menuRow").size(), 3);
        int hairlines = 0;
        for (QQuickItem* hairline : m_window.findAll("menuHairline")) {
            hairlines += hairline->isVisible() ? 1 : 0;
        }
        QCOMPARE(hairlines, 1);

        QSignalSpy triggered(card, SIGNAL(entryTriggered(int, int, QString)));
        const QList<QQuickItem*> rows = m_window.findAll("menuRow");
        const auto fillAlpha = [](QQuickItem* row) {
            for (QQuickItem* child : row->childItems()) {
                if (child->objectName() == QLatin1String("menuRowFill")) {
                    return child->property("color").value<QColor>().alpha();
                }
            }
            return -1;
        };

        // The enabled row lifts under the pointer. Moving on to the disabled row lets it settle
        // back, and by then the disabled row would have lifted as far if it lifted at all.
        m_window.hover(rows[2]);
        QTRY_VERIFY(fillAlpha(rows[2]) > 0);
        m_window.hover(rows[1]);
        QTRY_COMPARE(fillAlpha(rows[2]), 0);
        QCOMPARE(fillAlpha(rows[1]), 0);
        m_window.click(rows[1]);
        QCOMPARE(triggered.size(), 0);

        m_window.click(rows[2]);
        QCOMPARE(triggered.size(), 1);
        const QList<QVariant> args = triggered.first();
        QCOMPARE(args.at(0).toInt(), 1);
        QCOMPARE(args.at(1).toInt(), 1);
        QCOMPARE(args.at(2).toString(), QStringLiteral("history"));
    }
};

QTEST_MAIN(TestDesktopHomeView)
#include "test_desktop_home_view.moc"
