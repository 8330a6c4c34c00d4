// The zoom ladder: steps up and down from levels on and between its rungs, and its ends.
#include "browser/zoom_steps.h"

#include <QtTest>

using namespace brindle;

class TestZoomSteps : public QObject {
    Q_OBJECT

private slots:
    void stepsFollowTheLadder_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("next");
        QTest::newRow("up from 100") << 1.0 << 1 << 1.1;
        QTest::newRow("up from 110") << 1.1 << 1 << 1.25;
        QTest::newRow("down from 100") << 1.0 << -1 << 0.9;
        QTest::newRow("down from 80") << 0.8 << -1 << 0.75;
        QTest::newRow("down from 67") << 0.67 << -1 << 0.5;
        QTest::newRow("up from 33") << 0.33 << 1 << 0.5;
        QTest::newRow("up from 400") << 4.0 << 1 << 5.0;
        QTest::newRow("top stays") << 5.0 << 1 << 5.0;
        QTest::newRow("bottom stays") << 0.25 << -1 << 0.25;
        // A level between rungs (an older build's, or stored text read back) goes to the rung
        // beyond it in that direction, not past it.
        QTest::newRow("up between rungs") << 1.17 << 1 << 1.25;
        QTest::newRow("down between rungs") << 1.17 << -1 << 1.1;
        QTest::newRow("up from a hair below a rung") << 1.0999 << 1 << 1.25;
        QTest::newRow("above the top") << 7.0 << -1 << 5.0;
        QTest::newRow("nearest") << 1.17 << 0 << 1.1;
        QTest::newRow("nearest from far below") << 0.1 << 0 << 0.25;
    }

    void stepsFollowTheLadder()
    {
        QFETCH(double, level);
        QFETCH(int, direction);
        QFETCH(double, next);
        QCOMPARE(zoomStep(level, direction), next);
    }

    // Ctrl+Plus from 100 % walks every rung to 500 %, Ctrl+Minus every rung back to 25 %.
    void theLadderIsWalkedWholeBothWays()
    {
        QList<int> up{zoomPercent(0.25)};
        for (double level = 0.25; level < 5.0; up << zoomPercent(level = zoomStep(level, 1))) {
        }
        QCOMPARE(up, QList<int>({25, 33, 50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400, 500}));
        QList<int> down;
        for (double level = 5.0; level > 0.25; down.prepend(zoomPercent(level = zoomStep(level, -1)))) {
        }
        QCOMPARE(down, up.mid(0, up.size() - 1));
    }

    void percentRoundsAndSameZoomTolerates_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("isDefault");
        QTest::newRow("100") << 1.0 << 100 << true;
        QTest::newRow("read back from text") << 1.0000001 << 100 << true;
        QTest::newRow("67") << 0.67 << 67 << false;
        QTest::newRow("125") << 1.25 << 125 << false;
        QTest::newRow("a step away") << 1.1 << 110 << false;
    }

    void percentRoundsAndSameZoomTolerates()
    {
        QFETCH(double, level);
        QFETCH(int, percent);
        QFETCH(bool, isDefault);
        QCOMPARE(zoomPercent(level), percent);
        QCOMPARE(sameZoom(level, kDefaultZoom), isDefault);
    }
};

QTEST_GUILESS_MAIN(TestZoomSteps)
#include "test_zoom_steps.moc"
