// The pull-to-refresh state: how scroll reports become the pull, where a pull ends in a refresh
// and where it springs back, that a refresh holds until its owner is done and shuts out further
// pulls, and how the bird is drawn for a pull.
#include "shell/bird_refresh_state.h"

#include <QSignalSpy>
#include <QtTest>

using namespace brindle;

namespace {

// Plays space-separated steps on the state: "drag:N" pulls the list at its start down by N
// pixels, "over:N" overscrolls its start by N pixels, "scroll:D@P" moves it by D to position P,
// "end" ends the scroll, "done" completes the refresh.
void play(BirdRefreshState& state, const QString& steps)
{
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString verb = step.section(QLatin1Char(':'), 0, 0);
        const QString value = step.section(QLatin1Char(':'), 1);
        if (verb == QLatin1String("drag")) {
            state.scrollUpdate(-value.toDouble(), 0);
        } else if (verb == QLatin1String("over")) {
            state.overscroll(-value.toDouble(), 0);
        } else if (verb == QLatin1String("scroll")) {
            state.scrollUpdate(value.section(QLatin1Char('@'), 0, 0).toDouble(),
                               value.section(QLatin1Char('@'), 1).toDouble());
        } else if (verb == QLatin1String("end")) {
            state.scrollEnd();
        } else if (verb == QLatin1String("done")) {
            state.finishRefresh();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
}

} // namespace

class TestBirdRefreshState : public QObject {
    Q_OBJECT

private slots:
    void pullsEndInRefreshOrSpringBack_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<double>("pull");
        QTest::addColumn<bool>("refreshing");
        QTest::addColumn<int>("refreshRequests");

        // 0.85 x 68 + 0.55 x 24 = 71, and 0.85 x 20 + 0.55 x 100 = 72.
        QTest::newRow("71 springs back") << "drag:68 over:24 end" << 0.0 << false << 0;
        QTest::newRow("72 refreshes") << "drag:20 over:100 end" << 48.0 << true << 1;
        QTest::newRow("holds until done") << "drag:20 over:100 end done" << 0.0 << false << 1;
        QTest::newRow("second pull during refresh ignored")
            << "drag:20 over:100 end drag:90 over:50 scroll:30@40 end" << 48.0 << true << 1;
        QTest::newRow("a new pull after done refreshes again")
            << "drag:20 over:100 end done drag:90 end" << 48.0 << true << 2;
        QTest::newRow("clamped to 100.8") << "drag:200" << 100.8 << false << 0;
        QTest::newRow("clamped pull refreshes") << "over:300 end" << 48.0 << true << 1;
        QTest::newRow("moving down the list is no pull") << "scroll:-10@50" << 0.0 << false << 0;
        QTest::newRow("overscroll past the end is no pull") << "over:-30" << 0.0 << false << 0;
        QTest::newRow("within 2 px of the start keeps the pull") << "drag:40 scroll:1@2" << 34.0 << false << 0;
        QTest::newRow("scrolling into the list drops the pull") << "drag:40 scroll:1@3" << 0.0 << false << 0;
    }

    void pullsEndInRefreshOrSpringBack()
    {
        QFETCH(QString, steps);
        QFETCH(double, pull);
        QFETCH(bool, refreshing);
        QFETCH(int, refreshRequests);

        BirdRefreshState state;
        QSignalSpy requests(&state, &BirdRefreshState::refreshRequested);
        play(state, steps);
        QCOMPARE(state.pull(), pull);
        QCOMPARE(state.refreshing(), refreshing);
        QCOMPARE(requests.size(), refreshRequests);
    }

    // The view reports positions and overshoots, not deltas: a growing overshoot past the start
    // pulls, its spring back and an overshoot past the end do not.
    void viewReportsBecomeThePull()
    {
        BirdRefreshState state;
        state.overshootChanged(30);
        state.overshootChanged(0);
        QCOMPARE(state.pull(), 0.0);

        state.overshootChanged(-10);
        state.overshootChanged(-40);
        state.overshootChanged(-20);
        QCOMPARE(state.pull(), 22.0);

        state.positionChanged(40);
        QCOMPARE(state.pull(), 0.0);
    }

    void announcesOnlyChanges()
    {
        BirdRefreshState state;
        QSignalSpy changed(&state, &BirdRefreshState::changed);
        state.scrollEnd();
        state.finishRefresh();
        play(state, QStringLiteral("drag:200 drag:10"));
        QCOMPARE(changed.size(), 1);
    }

    void drawsTheBirdForThePull_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<double>("scale");

        // 0.55 x 10 = 5.5; 0.85 x 10 = 8.5; 0.85 x 40 = 34, a progress of 34 / 72.
        QTest::newRow("at rest") << "" << false << 6.0 << 0.35 << 0.7;
        QTest::newRow("a small pull stays hidden") << "over:10" << false << 8.2 << 0.3996528 << 0.7229167;
        QTest::newRow("shown past 6") << "drag:10" << true << 9.4 << 0.4267361 << 0.7354166;
        QTest::newRow("half way") << "drag:40" << true << 19.6 << 0.6569444 << 0.8416666;
        QTest::newRow("full pull") << "drag:200" << true << 46.32 << 1.0 << 1.0;
        QTest::newRow("refreshing") << "drag:200 end" << true << 22.8 << 1.0 << 1.0;
    }

    void drawsTheBirdForThePull()
    {
        QFETCH(QString, steps);
        QFETCH(bool, visible);
        QFETCH(double, top);
        QFETCH(double, opacity);
        QFETCH(double, scale);

        BirdRefreshState state;
        play(state, steps);
        QCOMPARE(state.birdVisible(), visible);
        QVERIFY2(qAbs(state.birdTop() - top) < 1e-4, qPrintable(QString::number(state.birdTop())));
        QVERIFY2(qAbs(state.birdOpacity() - opacity) < 1e-4, qPrintable(QString::number(state.birdOpacity())));
        QVERIFY2(qAbs(state.birdScale() - scale) < 1e-4, qPrintable(QString::number(state.birdScale())));
    }
};

QTEST_GUILESS_MAIN(TestBirdRefreshState)
#include "test_bird_refresh_state.moc"
