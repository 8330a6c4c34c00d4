// The history screen over a real history controller and database file: day headers and cards,
// opening and deleting an entry, clearing after a confirmation, failures shown as error
// toasts, titles shown as their literal characters, and the keyboard scrolling the list.
#include "core/browsing_tables.h"
#include "core/clock.h"
#include "core/local_db.h"
#include "panel_test_window.h"
#include "providers/history_controller.h"

#include <QDateTime>
#include <QQmlEngineExtensionPlugin>
#include <QtTest>
#include <SQLiteCpp/SQLiteCpp.h>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

namespace {

const QByteArray kWindow = R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    width: 800; height: 600
    property string opened
    HistoryScreen {
        objectName: "historyScreen"
        anchors.fill: parent
        onOpenRequested: function (url) { opened = url }
    }
}
)";

qint64 localMs(const QString& text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm")).toMSecsSinceEpoch();
}

} // namespace

class TestHistoryScreen : public QObject {
    Q_OBJECT

    test::PanelTestWindow m_env;

    HistoryController& history() { return *m_env.container().history(); }

    // Records a visit as the page host would, at that local time.
    void visit(const QString& at, const QString& url, const QString& title)
    {
        const qint64 ms = localMs(at);
        Clock::set([ms] { return ms; });
        history().record(url, title);
    }

    // From the top of the window down, as the user reads them.
    QList<QQuickItem*> shownItems(const QString& objectName) const
    {
        QList<QQuickItem*> items =
            m_env.visualItems([&](QQuickItem* item) { return item->objectName() == objectName && item->isVisible(); });
        std::stable_sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        return items;
    }

    QStringList shownTexts(const QString& objectName) const
    {
        QStringList texts;
        for (QQuickItem* item : shownItems(objectName)) {
            texts << item->property("text").toString();
        }
        return texts;
    }

    QStringList cardTitles() const
    {
        QStringList titles;
        for (QQuickItem* card : shownItems(QStringLiteral("historyCard"))) {
            titles << card->property("title").toString();
        }
        return titles;
    }

    // Every text on screen, the toasts' and the dialog's included.
    QStringList allTexts() const
    {
        QStringList texts;
        const auto shown = [](QQuickItem* item) { return item->inherits("QQuickText") && item->isVisible(); };
        for (QQuickItem* text : m_env.visualItems(shown)) {
            texts << text->property("text").toString();
        }
        return texts;
    }

    QQuickItem* shown(const char* objectName) const { return shownItems(QString::fromLatin1(objectName)).value(0); }

    QQuickItem* cardTitled(const QString& title) const
    {
        for (QQuickItem* card : shownItems(QStringLiteral("historyCard"))) {
            if (card->property("title").toString() == title) {
                return card;
            }
        }
        return nullptr;
    }

    QQuickItem* deleteButtonOf(QQuickItem* card) const
    {
        return card->findChild<QQuickItem*>(QStringLiteral("historyDeleteButton"));
    }

    void typeText(const char* text) const
    {
        for (const char* c = text; *c; ++c) {
            QTest::keyClick(m_env.window(), *c);
        }
    }

    bool historyHolds(const QString& url) const
    {
        for (const HistoryRow& row : BrowsingTables::profile().listHistory()) {
            if (row.url == url) {
                return true;
            }
        }
        return false;
    }

private slots:
    void init()
    {
        BrowsingTables::profile().clearHistory();
        history().reload();
        // Today is the 14th of December; the screen takes "now" from the same clock.
        visit(QStringLiteral("2026-12-13 21:30"), QStringLiteral("https://news.example.org/story"),
              QStringLiteral("News"));
        visit(QStringLiteral("2026-12-14 09:05"), QStringLiteral("about:blank"), QString());
        visit(QStringLiteral("2026-12-14 10:40"), QStringLiteral("https://shop.example.com/cart"),
              QStringLiteral("<b>x</b>"));
        Clock::set([] { return localMs(QStringLiteral("2026-12-14 18:00")); });
        QVERIFY(m_env.show(kWindow));
    }

    void cleanup()
    {
        LocalDb::db().exec("DROP TRIGGER IF EXISTS refuse_delete");
        Clock::reset();
    }

    void showsEntriesUnderTheirDaysAndOpensOne()
    {
        QTRY_COMPARE(cardTitles(), (QStringList{"<b>x</b>", "about:blank", "News"}));
        QCOMPARE(shownTexts(QStringLiteral("historyDayHeader")), (QStringList{"Today", "December 13, 2026"}));
        QCOMPARE(shownTexts(QStringLiteral("historyCardDetail")),
                 (QStringList{"shop.example.com  ·  10:40", "about:blank  ·  09:05", "news.example.org  ·  21:30"}));
        QVERIFY(!shown("historyEmpty"));
        QVERIFY(shown("historyClearButton"));

        // Markup in a page title is shown as its characters.
        QQuickItem* markup =
            cardTitled(QStringLiteral("<b>x</b>"))->findChild<QQuickItem*>(QStringLiteral("historyCardTitle"));
        QCOMPARE(markup->property("text").toString(), QStringLiteral("<b>x</b>"));
        QCOMPARE(markup->property("textFormat").toInt(), int(Qt::PlainText));

        m_env.click(cardTitled(QStringLiteral("News")));
        QTRY_COMPARE(m_env.window()->property("opened").toString(), QStringLiteral("https://news.example.org/story"));
    }

    void deletingAnEntryRemovesItsCardAndRow()
    {
        QTRY_COMPARE(cardTitles().size(), 3);
        m_env.click(deleteButtonOf(cardTitled(QStringLiteral("News"))));
        QTRY_COMPARE(cardTitles(), (QStringList{"<b>x</b>", "about:blank"}));
        QVERIFY(!historyHolds(QStringLiteral("https://news.example.org/story")));
        // Its day had nothing else: the header went with it.
        QCOMPARE(shownTexts(QStringLiteral("historyDayHeader")), QStringList{"Today"});
        QCOMPARE(m_env.window()->property("opened").toString(), QString());
    }

    void clearingAsksFirstThenEmptiesTheScreen()
    {
        QTRY_COMPARE(cardTitles().size(), 3);
        QObject* dialog = m_env.find<QObject>(QStringLiteral("historyClearDialog"));

        m_env.click(shown("historyClearButton"));
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY(allTexts().contains("Delete your entire browsing history? This cannot be undone."));
        m_env.click(shown("cancelButton"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(history().state().size(), 3);
        QCOMPARE(cardTitles().size(), 3);
        QVERIFY(!allTexts().contains("History cleared"));

        m_env.click(shown("historyClearButton"));
        QTRY_VERIFY(dialog->property("visible").toBool());
        m_env.click(shown("confirmButton"));
        QTRY_VERIFY(allTexts().contains("History cleared"));
        QVERIFY(history().state().isEmpty());
        QVERIFY(BrowsingTables::profile().listHistory().isEmpty());
        QTRY_VERIFY(shown("historyEmpty"));
        QVERIFY(allTexts().contains("No history yet"));
        QVERIFY(allTexts().contains("Pages you visit appear here"));
        QVERIFY(cardTitles().isEmpty());
        QVERIFY(!shown("historyClearButton"));
    }

    // The field keeps the entries whose address or title holds its text; its clear button (or
    // Escape) brings them all back.
    void searchKeepsTheMatchingEntries()
    {
        QTRY_COMPARE(cardTitles().size(), 3);
        m_env.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_env.window()));
        m_env.click(shown("historySearchField"));
        QTRY_VERIFY(shown("historySearchField")->hasActiveFocus());
        typeText("EXAMPLE.");
        QTRY_COMPARE(cardTitles(), (QStringList{"<b>x</b>", "News"}));
        typeText("org");
        QTRY_COMPARE(cardTitles(), QStringList{"News"});
        QCOMPARE(shownTexts(QStringLiteral("historyDayHeader")), QStringList{"December 13, 2026"});
        typeText("%");
        QTRY_VERIFY(cardTitles().isEmpty());
        QVERIFY(allTexts().contains("No pages match your search"));
        m_env.click(shown("historySearchClear"));
        QTRY_COMPARE(cardTitles().size(), 3);
        QVERIFY(!shown("historyNoMatches"));
        typeText("shop");
        QTRY_COMPARE(cardTitles(), QStringList{"<b>x</b>"});
        QTest::keyClick(m_env.window(), Qt::Key_Escape);
        QTRY_COMPARE(cardTitles().size(), 3);
    }

    // "Today" deletes the visits since midnight and keeps yesterday's.
    void clearingTodayKeepsEarlierDays()
    {
        QTRY_COMPARE(cardTitles().size(), 3);
        m_env.click(shown("historyClearButton"));
        QTRY_VERIFY(shown("historyRange_today"));
        QVERIFY(allTexts().contains("Last hour"));
        QVERIFY(allTexts().contains("Last 7 days"));
        m_env.click(shown("historyRange_today"));
        QTRY_VERIFY(allTexts().contains("Delete the pages visited in this time? This cannot be undone."));
        m_env.click(shown("confirmButton"));
        QTRY_VERIFY(allTexts().contains("History cleared"));
        QTRY_COMPARE(cardTitles(), QStringList{"News"});
        QCOMPARE(BrowsingTables::profile().listHistory().size(), 1);
    }

    void failuresShowAsErrorToastsAndKeepTheEntries_data()
    {
        QTest::addColumn<bool>("clearAll");
        QTest::newRow("delete one entry") << false;
        QTest::newRow("clear the history") << true;
    }

    void failuresShowAsErrorToastsAndKeepTheEntries()
    {
        QFETCH(bool, clearAll);
        QTRY_COMPARE(cardTitles().size(), 3);
        LocalDb::db().exec("CREATE TRIGGER refuse_delete BEFORE DELETE ON history BEGIN SELECT RAISE(ABORT, 'history "
                           "is locked'); END");

        if (clearAll) {
            m_env.click(shown("historyClearButton"));
            QTRY_VERIFY(shown("confirmButton"));
            m_env.click(shown("confirmButton"));
        } else {
            m_env.click(deleteButtonOf(cardTitled(QStringLiteral("News"))));
        }
        QTRY_VERIFY(allTexts().contains("history is locked"));
        QVERIFY(!allTexts().contains("History cleared"));
        QCOMPARE(cardTitles().size(), 3);
        QCOMPARE(history().state().size(), 3);
        QCOMPARE(BrowsingTables::profile().listHistory().size(), 3);
    }

    void theKeyboardScrollsTheList()
    {
        for (int i = 0; i < 40; ++i) {
            visit(QStringLiteral("2026-12-12 %1:%2")
                      .arg(8 + i / 10, 2, 10, QChar(u'0'))
                      .arg(i % 10 * 5, 2, 10, QChar(u'0')),
                  QStringLiteral("https://site%1.example/").arg(i), QStringLiteral("Site %1").arg(i));
        }
        m_env.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_env.window()));
        QQuickItem* list = m_env.find<QQuickItem>(QStringLiteral("historyList"));
        QTRY_VERIFY(list->hasActiveFocus());
        QTRY_VERIFY(list->property("contentHeight").toDouble() > 2 * list->height());
        const auto position = [list] {
            return list->property("contentY").toDouble() - list->property("originY").toDouble();
        };
        QCOMPARE(position(), 0.0);

        // Delegates of rows never shown before are measured as they come, so steps are compared
        // by direction, not by exact distance.
        QTest::keyClick(m_env.window(), Qt::Key_PageDown);
        QTRY_VERIFY(position() > list->height() / 2);
        const double afterPage = position();
        QTest::keyClick(m_env.window(), Qt::Key_Down);
        QTRY_VERIFY(position() > afterPage);
        const double afterDown = position();
        QTest::keyClick(m_env.window(), Qt::Key_Up);
        QTRY_VERIFY(position() < afterDown);
        const double afterUp = position();
        QTest::keyClick(m_env.window(), Qt::Key_PageUp);
        QTRY_VERIFY(position() < afterUp);
    }
};

QTEST_MAIN(TestHistoryScreen)
#include "test_history_screen.moc"
