// What the find bar says beside its query, and when it draws the query as failing.
#include "shell/find_bar_logic.h"

#include <QtTest>

using namespace brindle;

class TestFindBarLogic : public QObject {
    Q_OBJECT

private slots:
    void matchTextFollowsTheEngineAnswer_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("failing");
        QTest::newRow("no query") << "" << true << 0 << 0 << "" << false;
        QTest::newRow("waiting for the engine") << "apple" << false << 0 << 0 << "" << false;
        QTest::newRow("second of five") << "apple" << true << 2 << 5 << "2 von 5" << false;
        QTest::newRow("only one") << "pear" << true << 1 << 1 << "1 von 1" << false;
        QTest::newRow("none") << "plum" << true << 0 << 0 << "Keine Treffer" << true;
        // A stale count from before the query was emptied says nothing.
        QTest::newRow("emptied with a count") << "" << true << 3 << 5 << "" << false;
    }

    void matchTextFollowsTheEngineAnswer()
    {
        QFETCH(QString, query);
        QFETCH(bool, answered);
        QFETCH(int, active);
        QFETCH(int, count);
        QFETCH(QString, text);
        QFETCH(bool, failing);
        QCOMPARE(FindBarLogic::matchText("%1 von %2", "Keine Treffer", query, answered, active, count), text);
        QCOMPARE(FindBarLogic::notFound(query, answered, count), failing);
    }
};

QTEST_GUILESS_MAIN(TestFindBarLogic)
#include "test_find_bar_logic.moc"
