// The tabs sheet on the real tabs controller and layout preference of a temporary profile: what
// it shows of the tabs, and what it asks the shell to do.
#include "core/browsing_tables.h"
#include "core/local_db.h"
#include "panel_test_window.h"
#include "services/tab_preview_store.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QQmlEngineExtensionPlugin>
#include <QSignalSpy>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using Layout = prefs::TabsSheetLayout;

namespace {

// Wired as the shell wires it: the tabs controller's model and selection in, every request the
// sheet makes recorded on the window.
const QByteArray kWindow = R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    width: 420; height: 760
    property var requests: []
    TabsSheet {
        objectName: "tabsSheet"
        anchors.fill: parent
        tabs: Providers.tabsProvider.model
        activeId: Providers.tabsProvider.state.activeId
        onChooseTab: id => requests.push("choose " + id)
        onCloseTab: id => requests.push("close " + id)
        onNewTab: requests.push("new")
        onCloseAllConfirmed: requests.push("close all")
        onCloseRequested: requests.push("close sheet")
    }
}
)";

// The sheet as the shell opens it: a modal bottom sheet over the window.
const QByteArray kPopupWindow = R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    width: 420; height: 800
    TabsSheetPopup {
        objectName: "tabsSheetPopup"
        tabs: Providers.tabsProvider.model
        activeId: Providers.tabsProvider.state.activeId
    }
}
)";

constexpr int kPlainText = 0;

} // namespace

class TestTabsSheet : public QObject {
    Q_OBJECT

    test::PanelTestWindow m_env;
    QQuickItem* m_sheet = nullptr;
    qint64 m_home = 0;
    qint64 m_alpha = 0;
    qint64 m_beta = 0;

    TabsController* tabs() { return m_env.container().tabs(); }
    QStringList requests() const { return m_env.window()->property("requests").toStringList(); }
    QQuickItem* item(const QString& name) const { return m_env.visualItems(name).value(0); }

    // The cards on screen in reading order: by row, then from the left.
    QList<QQuickItem*> cards() const
    {
        QList<QQuickItem*> found = m_env.visualItems([](QQuickItem* candidate) {
            return candidate->objectName() == QLatin1String("tabCard") && candidate->isVisible();
        });
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            const QPointF pa = a->mapToScene(QPointF());
            const QPointF pb = b->mapToScene(QPointF());
            return qFuzzyCompare(pa.y(), pb.y()) ? pa.x() < pb.x() : pa.y() < pb.y();
        });
        return found;
    }

    QStringList cardTitles() const
    {
        QStringList titles;
        for (QQuickItem* card : cards()) {
            titles << card->property("title").toString();
        }
        return titles;
    }

    // Cards sharing the first card's row.
    int cardsInFirstRow() const
    {
        const QList<QQuickItem*> shown = cards();
        const double firstY = shown.isEmpty() ? 0 : shown.first()->mapToScene(QPointF()).y();
        return static_cast<int>(std::count_if(shown.begin(), shown.end(), [&](QQuickItem* card) {
            return qFuzzyCompare(card->mapToScene(QPointF()).y(), firstY);
        }));
    }

    QQuickItem* card(const QString& title) const
    {
        for (QQuickItem* candidate : cards()) {
            if (candidate->property("title").toString() == title) {
                return candidate;
            }
        }
        return nullptr;
    }

    static QQuickItem* part(QQuickItem* card, const char* name)
    {
        return card ? card->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    }

    static QByteArray png(const QColor& color)
    {
        QImage image(64, 40, QImage::Format_RGB32);
        image.fill(color);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

private slots:
    void initTestCase() { tabs()->load(); }

    // Every test starts from three tabs in the list layout: home, then Alpha, then Beta (active).
    void init()
    {
        tabs()->closeAllTabs();
        m_home = tabs()->state().tabs.first().id;
        m_alpha = tabs()->newTab(QStringLiteral("https://alpha.example/start"));
        tabs()->setTitle(m_alpha, QStringLiteral("Alpha"));
        m_beta = tabs()->newTab(QStringLiteral("https://beta.example/"));
        tabs()->setTitle(m_beta, QStringLiteral("Beta"));
        m_env.container().tabsSheetLayout()->set(Layout::list);
        QVERIFY(m_env.show(kWindow));
        m_sheet = m_env.find<QQuickItem>(QStringLiteral("tabsSheet"));
        QVERIFY(m_sheet);
        QTRY_COMPARE(cards().size(), 3);
    }

    void showsTheTabsNewestFirstWithTheActiveOneMarked()
    {
        QCOMPARE(cardTitles(), (QStringList{"Beta", "Alpha", "Home"}));
        QVERIFY(card("Beta")->property("active").toBool());
        QVERIFY(!card("Alpha")->property("active").toBool());
        QCOMPARE(part(card("Alpha"), "tabCardSubtitle")->property("text").toString(), QStringLiteral("alpha.example"));
        QCOMPARE(item("tabsSheetCount")->property("text").toString(), QStringLiteral("3 tabs"));

        // Every icon is a glyph of the embedded font, not its name spelt out.
        const auto icons = m_env.visualItems([](QQuickItem* candidate) {
            return candidate->property("name").isValid() && candidate->property("size").isValid() &&
                   candidate->inherits("QQuickText") && candidate->isVisible();
        });
        QVERIFY(!icons.isEmpty());
        for (QQuickItem* icon : icons) {
            QVERIFY2(icon->implicitWidth() <= icon->property("size").toDouble() * 1.5,
                     qPrintable(icon->property("name").toString()));
        }
    }

    void countLineAndCloseAllFollowTheTabs()
    {
        tabs()->closeAllTabs();
        QTRY_COMPARE(item("tabsSheetCount")->property("text").toString(), QStringLiteral("1 tab"));
        QVERIFY(item("tabsCloseAll")->isEnabled());

        m_sheet->setProperty("tabs", QVariantList());
        QTRY_COMPARE(item("tabsSheetCount")->property("text").toString(), QStringLiteral("0 tabs"));
        QVERIFY(!item("tabsCloseAll")->isEnabled());
        m_env.click(item("tabsCloseAll"));
        QVERIFY(!m_env.find(QStringLiteral("closeAllTabsDialog"))->property("visible").toBool());
    }

    void layoutChipStoresTheLayoutAndRearrangesTheCards_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("perRow");
        QTest::newRow("two columns") << int(Layout::list) << "tabsLayoutGrid2" << int(Layout::grid2) << "grid2" << 2;
        QTest::newRow("three columns") << int(Layout::list) << "tabsLayoutGrid3" << int(Layout::grid3) << "grid3" << 3;
        QTest::newRow("back to the list") << int(Layout::grid3) << "tabsLayoutList" << int(Layout::list) << "list" << 1;
    }

    void layoutChipStoresTheLayoutAndRearrangesTheCards()
    {
        QFETCH(int, from);
        QFETCH(QString, chip);
        QFETCH(int, layout);
        QFETCH(QString, stored);
        QFETCH(int, perRow);

        m_env.container().tabsSheetLayout()->set(Layout(from));
        QTRY_VERIFY(cardsInFirstRow() != perRow);
        m_env.click(item(chip));
        QCOMPARE(int(m_env.container().tabsSheetLayout()->state()), layout);
        QCOMPARE(LocalDb::getSetting(QStringLiteral("tabs_sheet_layout")), std::optional<QString>(stored));
        QTRY_COMPARE(cardsInFirstRow(), perRow);
        QCOMPARE(cards().size(), 3);
        QCOMPARE(cardTitles(), (QStringList{"Beta", "Alpha", "Home"}));
    }

    void cardsAskToChooseOrCloseTheirTab_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("list") << int(Layout::list);
        QTest::newRow("grid") << int(Layout::grid2);
    }

    void cardsAskToChooseOrCloseTheirTab()
    {
        QFETCH(int, layout);
        m_env.container().tabsSheetLayout()->set(Layout(layout));
        QTRY_VERIFY(part(card("Alpha"), "tabCardClose"));

        m_env.click(card("Home"));
        m_env.click(part(card("Alpha"), "tabCardClose"));
        const QStringList expected{QStringLiteral("choose %1").arg(m_home), QStringLiteral("close %1").arg(m_alpha)};
        QCOMPARE(requests(), expected);

        // The shell closes it on the controller; the sheet shows what is left.
        tabs()->closeTab(m_alpha);
        QTRY_COMPARE(cardTitles(), (QStringList{"Beta", "Home"}));
        QCOMPARE(item("tabsSheetCount")->property("text").toString(), QStringLiteral("2 tabs"));
    }

    void headerButtonsAskForANewTabOrConfirmClosingAll_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("cancel keeps the tabs") << "cancelButton" << QStringList{};
        QTest::newRow("escape keeps the tabs") << "escape" << QStringList{};
        QTest::newRow("confirm") << "confirmButton" << QStringList{"close all"};
    }

    void headerButtonsAskForANewTabOrConfirmClosingAll()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, expected);

        QObject* dialog = m_env.find(QStringLiteral("closeAllTabsDialog"));
        m_env.click(item("tabsCloseAll"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Close all tabs"));
        QCOMPARE(dialog->property("text").toString(), QStringLiteral("Close all open tabs?"));
        QVERIFY(requests().isEmpty());
        if (answer == QLatin1String("escape")) {
            QTest::keyClick(m_env.window(), Qt::Key_Escape);
        } else {
            m_env.click(dialog->findChild<QQuickItem*>(answer));
        }
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(requests(), expected);
        QCOMPARE(cards().size(), 3);

        m_env.click(item("tabsNewTab"));
        QCOMPARE(requests(), expected + QStringList{"new"});
    }

    void escapeAndTheHandleAskToClose()
    {
        m_sheet->forceActiveFocus();
        QTest::keyClick(m_env.window(), Qt::Key_Escape);
        m_env.click(item("tabsSheetHandle"));
        QCOMPARE(requests(), (QStringList{"close sheet", "close sheet"}));
    }

    void sleepingTabShowsTheMoonInsteadOfItsHost()
    {
        TabUpdate asleep;
        asleep.asleep = true;
        BrowsingTables::profile().updateTab(m_alpha, asleep);
        // Any change the controller publishes carries the stored sleep flag along.
        tabs()->setTitle(m_alpha, QStringLiteral("Dozing"));
        QTRY_VERIFY(card("Dozing"));
        QCOMPARE(part(card("Dozing"), "tabCardSubtitle")->property("text").toString(), QStringLiteral("Sleeping"));
        QCOMPARE(part(card("Beta"), "tabCardSubtitle")->property("text").toString(), QStringLiteral("beta.example"));

        m_env.container().tabsSheetLayout()->set(Layout::grid2);
        QTRY_VERIFY(part(card("Dozing"), "tabCardSleeping"));
        QVERIFY(part(card("Dozing"), "tabCardSleeping")->isVisible());
        QVERIFY(!part(card("Beta"), "tabCardSleeping")->isVisible());
    }

    void titleMarkupIsShownAsItsCharacters_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("list") << int(Layout::list);
        QTest::newRow("grid") << int(Layout::grid3);
    }

    void titleMarkupIsShownAsItsCharacters()
    {
        QFETCH(int, layout);
        m_env.container().tabsSheetLayout()->set(Layout(layout));
        tabs()->setTitle(m_alpha, QStringLiteral("<b>x</b>"));
        QTRY_VERIFY(part(card(QStringLiteral("<b>x</b>")), "tabCardTitle"));
        QQuickItem* title = part(card(QStringLiteral("<b>x</b>")), "tabCardTitle");
        QCOMPARE(title->property("text").toString(), QStringLiteral("<b>x</b>"));
        QCOMPARE(title->property("textFormat").toInt(), kPlainText);
    }

    void bottomSheetTakesTheLowerPartAndClosesOnRequest_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("drag handle") << "tabsSheetHandle";
        QTest::newRow("click above the sheet") << "outside";
        QTest::newRow("escape") << "escape";
    }

    void bottomSheetTakesTheLowerPartAndClosesOnRequest()
    {
        QFETCH(QString, how);
        QVERIFY(m_env.show(kPopupWindow));
        QObject* popup = m_env.find(QStringLiteral("tabsSheetPopup"));
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY(popup->property("opened").toBool());
        QCOMPARE(popup->property("height").toDouble(), 608.0);
        QCOMPARE(popup->property("y").toDouble(), 800.0 - 608.0);
        QTRY_COMPARE(cards().size(), 3);
        QVERIFY(item("tabsSheet"));

        if (how == QLatin1String("outside")) {
            m_env.clickAt(QPointF(200, 40));
        } else if (how == QLatin1String("escape")) {
            QTest::keyClick(m_env.window(), Qt::Key_Escape);
        } else {
            m_env.click(item(how));
        }
        QTRY_VERIFY(!popup->property("visible").toBool());
    }

    void thumbnailShowsThePictureUntilItIsDeleted()
    {
        QQuickItem* alphaThumb = part(card("Alpha"), "previewThumb");
        QQuickItem* homeThumb = part(card("Home"), "previewThumb");
        QCOMPARE(part(homeThumb, "previewPlaceholderIcon")->property("name").toString(), QStringLiteral("home"));
        QCOMPARE(part(alphaThumb, "previewPlaceholderIcon")->property("name").toString(), QStringLiteral("public"));
        QCOMPARE(alphaThumb->width(), 46.0);
        QVERIFY(!alphaThumb->property("showsPicture").toBool());

        TabPreviewStore::save(m_alpha, png(Qt::darkCyan));
        QMetaObject::invokeMethod(m_sheet, "refresh");
        QTRY_VERIFY(part(card("Alpha"), "previewThumb")->property("showsPicture").toBool());
        QVERIFY(!part(card("Home"), "previewThumb")->property("showsPicture").toBool());

        QVERIFY(QFile::remove(TabPreviewStore::fileFor(m_alpha)));
        QMetaObject::invokeMethod(m_sheet, "refresh");
        QTRY_VERIFY(!part(card("Alpha"), "previewThumb")->property("showsPicture").toBool());
    }
};

QTEST_MAIN(TestTabsSheet)
#include "test_tabs_sheet.moc"
