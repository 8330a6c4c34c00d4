// When memory counts as short: the kernel's figures as read, the line with its margin, and the
// watcher's reports as the figures move. The machine cannot be brought under pressure here, so
// the watcher reads a gauge whose figures the test sets.
#include "services/memory_gauge.h"
#include "services/memory_pressure_watcher.h"
#include "support/set_memory_gauge.h"

#include <QSignalSpy>
#include <QtTest>

using namespace brindle;

namespace {

constexpr qint64 kGiB = test::kGiBInKiB;

} // namespace

class TestMemoryPressureWatcher : public QObject {
    Q_OBJECT

private slots:
    void parsesMemInfo_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("available");

        QTest::newRow("kernel layout") << QByteArray("MemTotal:       16318424 kB\nMemFree:          812345 kB\n"
                                                     "MemAvailable:    9123456 kB\nBuffers:  1 kB\n")
                                       << qint64(16318424) << qint64(9123456);
        QTest::newRow("available first, no final newline")
            << QByteArray("MemAvailable: 20 kB\nMemTotal: 300 kB") << qint64(300) << qint64(20);
        // A kernel before 3.14 has no MemAvailable; free memory alone would see pressure everywhere.
        QTest::newRow("no MemAvailable") << QByteArray("MemTotal: 300 kB\nMemFree: 20 kB\n") << qint64(-1)
                                         << qint64(-1);
        QTest::newRow("no number") << QByteArray("MemTotal: many kB\nMemAvailable: 20 kB\n") << qint64(-1)
                                   << qint64(-1);
        QTest::newRow("another unit") << QByteArray("MemTotal: 300 MB\nMemAvailable: 20 kB\n") << qint64(-1)
                                      << qint64(-1);
        QTest::newRow("empty") << QByteArray() << qint64(-1) << qint64(-1);
    }

    void parsesMemInfo()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, total);
        QFETCH(qint64, available);

        const std::optional<MemoryReading> reading = parseMemInfo(text);
        QCOMPARE(reading.has_value(), total >= 0);
        if (reading) {
            QCOMPARE(reading->totalKib, total);
            QCOMPARE(reading->availableKib, available);
        }
    }

    void pressureLine_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("available");
        QTest::addColumn<bool>("wasUnder");
        QTest::addColumn<bool>("under");

        // 4 GiB: the line is a tenth, 419430 KiB.
        QTest::newRow("small machine, above the line") << 4 * kGiB << qint64(419430) << false << false;
        QTest::newRow("small machine, below the line") << 4 * kGiB << qint64(419429) << false << true;
        // 64 GiB: a tenth would be 6.4 GiB; the line stops at 1 GiB.
        QTest::newRow("large machine, 2 GiB left") << 64 * kGiB << 2 * kGiB << false << false;
        QTest::newRow("large machine, under 1 GiB left") << 64 * kGiB << kGiB - 1 << false << true;
        // Once short, memory stays short up to one and a half times the line.
        QTest::newRow("short, back just above the line") << 64 * kGiB << kGiB + 1 << true << true;
        QTest::newRow("short, at the margin") << 64 * kGiB << kGiB * 3 / 2 << true << true;
        QTest::newRow("short, beyond the margin") << 64 * kGiB << kGiB * 3 / 2 + 1 << true << false;
    }

    void pressureLine()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, available);
        QFETCH(bool, wasUnder);
        QFETCH(bool, under);

        QCOMPARE(memoryUnderPressure({total, available}, wasUnder), under);
    }

    void watcherReportsChangesOnly()
    {
        test::SetMemoryGauge gauge;
        MemoryPressureWatcher watcher(gauge);
        QSignalSpy reports(&watcher, &MemoryPressureWatcher::underPressureChanged);

        gauge.reading = MemoryReading{64 * kGiB, 8 * kGiB};
        watcher.check();
        QVERIFY(!watcher.underPressure());
        QCOMPARE(reports.size(), 0);

        gauge.reading = MemoryReading{64 * kGiB, kGiB / 2};
        watcher.check();
        watcher.check();
        QVERIFY(watcher.underPressure());
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.at(0).at(0).toBool(), true);

        // A gauge that stops answering ends the shortage rather than holding it for ever.
        gauge.reading.reset();
        watcher.check();
        QVERIFY(!watcher.underPressure());
        QCOMPARE(reports.size(), 2);
        QCOMPARE(reports.at(1).at(0).toBool(), false);
    }

    void systemGaugeReadsThisMachine()
    {
        const std::optional<MemoryReading> reading = systemMemoryGauge()->read();
        QVERIFY(reading);
        QVERIFY(reading->totalKib > 0);
        QVERIFY(reading->availableKib > 0);
        QVERIFY(reading->availableKib <= reading->totalKib);
    }
};

QTEST_GUILESS_MAIN(TestMemoryPressureWatcher)
#include "test_memory_pressure_watcher.moc"
