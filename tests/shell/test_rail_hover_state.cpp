#include "manual_timers.h"
#include "shell/rail_hover_state.h"

#include <QtTest>

using namespace brindle;

// Each script is a sequence of steps: "enter" and "leave" move the pointer, "click" is a click
// on the empty area, "menu" and "menuClosed" open and close the tab menu, "pin" and "unpin"
// change the pinned input, "+N" lets N milliseconds pass, and "?1" / "?0" check whether the
// rail is hover-expanded at that moment.
class TestRailHoverState : public QObject {
    Q_OBJECT

private slots:
    void followsThePointer_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("reports");
        QTest::addColumn<bool>("expanded");

        QTest::newRow("resting under 1.5 s does not open") << "enter +1499 ?0"
                                                           << "" << false;
        QTest::newRow("resting 1.5 s opens") << "enter +1499 ?0 +1 ?1"
                                             << "T" << true;
        QTest::newRow("leaving before 1.5 s cancels the opening") << "enter +1000 leave +2000 ?0"
                                                                  << "" << false;
        QTest::newRow("coming back restarts the wait") << "enter +1000 leave +100 enter +1400 ?0 +100 ?1"
                                                       << "T" << true;
        QTest::newRow("leaving closes after 0.4 s") << "enter +1500 leave +399 ?1 +1 ?0"
                                                    << "TF" << false;
        QTest::newRow("coming back within 0.4 s keeps it open") << "enter +1500 leave +300 enter +5000 ?1"
                                                                << "T" << true;
        QTest::newRow("open menu: leaving does not close") << "enter +1500 menu leave +5000 ?1"
                                                           << "T" << true;
        QTest::newRow("menu closed outside starts the 0.4 s collapse")
            << "enter +1500 menu leave +5000 menuClosed +399 ?1 +1 ?0"
            << "TF" << false;
        QTest::newRow("menu closed inside keeps it open") << "enter +1500 menu menuClosed +5000 ?1"
                                                          << "T" << true;
        QTest::newRow("opening the menu cancels a pending opening") << "enter +1000 menu +5000 ?0"
                                                                    << "" << false;
        QTest::newRow("click on the empty area opens at once") << "click ?1"
                                                               << "T" << true;
        QTest::newRow("click cancels the pending opening") << "enter +500 click +5000 ?1"
                                                           << "T" << true;
        QTest::newRow("pinning while hover-expanded ends the hover report") << "enter +1500 pin ?0"
                                                                            << "TF" << true;
        QTest::newRow("a pinned rail ignores hover and clicks") << "pin enter +5000 leave +5000 click ?0"
                                                                << "" << true;
        QTest::newRow("unpinning under the pointer waits for a new hover")
            << "pin enter unpin +5000 ?0 leave enter +1500 ?1"
            << "T" << true;
    }

    void followsThePointer()
    {
        QFETCH(QString, script);
        QFETCH(QString, reports);
        QFETCH(bool, expanded);

        test::ManualTimers timers;
        RailHoverState rail(timers);
        QString reported;
        connect(&rail, &RailHoverState::hoverExpandedChanged, this,
                [&reported](bool open) { reported += open ? QLatin1Char('T') : QLatin1Char('F'); });

        for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step.startsWith(QLatin1Char('+'))) {
                timers.advance(step.mid(1).toLongLong());
            } else if (step.startsWith(QLatin1Char('?'))) {
                QVERIFY2(rail.hoverExpanded() == (step == QLatin1String("?1")),
                         qPrintable(QStringLiteral("%1 at %2 ms").arg(step).arg(timers.now())));
            } else if (step == QLatin1String("enter")) {
                rail.pointerEntered();
            } else if (step == QLatin1String("leave")) {
                rail.pointerLeft();
            } else if (step == QLatin1String("click")) {
                rail.expandNow();
            } else if (step == QLatin1String("menu")) {
                rail.menuOpened();
            } else if (step == QLatin1String("menuClosed")) {
                rail.menuClosed();
            } else if (step == QLatin1String("pin") || step == QLatin1String("unpin")) {
                rail.setPinned(step == QLatin1String("pin"));
            } else {
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            }
        }
        QCOMPARE(reported, reports);
        QCOMPARE(rail.expanded(), expanded);
    }

    void reportsWidthChangesOnlyWhenTheRailOpensOrCloses()
    {
        test::ManualTimers timers;
        RailHoverState rail(timers);
        QSignalSpy expandedChanged(&rail, &RailHoverState::expandedChanged);

        rail.expandNow();      // collapsed -> open
        rail.setPinned(true);  // open by hover -> open by pin: the width stays
        rail.setPinned(false); // pinned -> collapsed
        QCOMPARE(expandedChanged.size(), 2);
        QVERIFY(!rail.expanded());
    }
};

QTEST_GUILESS_MAIN(TestRailHoverState)
#include "test_rail_hover_state.moc"
