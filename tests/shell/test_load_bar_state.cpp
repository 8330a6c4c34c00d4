#include "manual_timers.h"
#include "shell/load_bar_state.h"

#include <QtTest>
#include <limits>

using namespace brindle;

// Each script is a sequence of steps: "load" and "idle" set the loading flag, "p=X" sets the
// progress ("p=nan" a NaN), "+N" lets N milliseconds pass, "v=X" checks the displayed value and
// "in", "out", "hidden" check where the fade is heading.
class TestLoadBarState : public QObject {
    Q_OBJECT

private slots:
    void followsTheLoad_data()
    {
        QTest::addColumn<QString>("script");

        QTest::newRow("a load starts visible at once") << "p=0.02 load v=0.02 in";
        QTest::newRow("the bar follows the progress") << "load p=0.3 v=0.3 p=0.6 v=0.6 in";
        QTest::newRow("progress above 1 fills the bar") << "load p=1.7 v=1";
        QTest::newRow("negative progress shows an empty bar while loading") << "load p=-0.5 v=0 in";
        QTest::newRow("NaN counts as no progress") << "load p=0.4 p=nan v=0 in";
        QTest::newRow("an ended load fills the bar and fades 180 ms later")
            << "load p=0.5 p=1 idle v=1 in +179 in +1 out v=1";
        QTest::newRow("a load that ends early still fills the bar") << "load p=0.3 idle v=1 +180 out";
        QTest::newRow("a new load within 180 ms keeps the bar")
            << "load p=0.9 p=1 idle +100 p=0.02 load +500 in v=0.02";
        QTest::newRow("a new load after the fade drops the bar back") << "load p=1 idle +180 out load p=0.02 in v=0.02";
        QTest::newRow("the new load's flag arriving first drops the bar too")
            << "load p=1 idle +400 load v=1 p=0.05 v=0.05 in";
        QTest::newRow("a failed load resets at once") << "load p=0.4 p=0 idle v=0 hidden +500 hidden";
        QTest::newRow("the flag dropping before the progress also resets")
            << "load p=0.4 idle p=0 v=0 hidden +500 hidden";
        QTest::newRow("idle progress only raises the value") << "p=0.4 v=0.4 hidden p=0.2 v=0.4 hidden";
    }

    void followsTheLoad()
    {
        QFETCH(QString, script);

        test::ManualTimers timers;
        LoadBarState bar(timers);
        for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString where = QStringLiteral("%1 at %2 ms").arg(step).arg(timers.now());
            if (step.startsWith(QLatin1Char('+'))) {
                timers.advance(step.mid(1).toLongLong());
            } else if (step == QLatin1String("load") || step == QLatin1String("idle")) {
                bar.setLoading(step == QLatin1String("load"));
            } else if (step == QLatin1String("p=nan")) {
                bar.setProgress(std::numeric_limits<double>::quiet_NaN());
            } else if (step.startsWith(QLatin1String("p="))) {
                bar.setProgress(step.mid(2).toDouble());
            } else if (step.startsWith(QLatin1String("v="))) {
                QVERIFY2(qFuzzyCompare(1 + bar.value(), 1 + step.mid(2).toDouble()),
                         qPrintable(where + QStringLiteral(", value ") + QString::number(bar.value())));
            } else {
                const QHash<QString, LoadBarState::Fade> fades{{QStringLiteral("in"), LoadBarState::Fade::In},
                                                               {QStringLiteral("out"), LoadBarState::Fade::Out},
                                                               {QStringLiteral("hidden"), LoadBarState::Fade::Hidden}};
                QVERIFY2(fades.contains(step), qPrintable(QStringLiteral("unknown step ") + step));
                QVERIFY2(bar.fade() == fades.value(step), qPrintable(where));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestLoadBarState)
#include "test_load_bar_state.moc"
