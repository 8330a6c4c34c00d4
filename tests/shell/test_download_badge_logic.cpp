// The download badge's status texts and the height of its queue panel.

#include "shell/download_badge_logic.h"

#include <QtTest>

using namespace brindle;

class TestDownloadBadgeLogic : public QObject {
    Q_OBJECT

private slots:
    void statusLine_data()
    {
        QTest::addColumn<bool>("downloading");
        QTest::addColumn<bool>("queued");
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("line");
        QTest::newRow("downloading") << true << false << 0.424 << "DL 42%";
        QTest::newRow("waiting") << false << true << 0.0 << "Wait";
        QTest::newRow("nothing running") << false << false << 1.0 << "100%";
        QTest::newRow("progress past the end") << true << false << 1.7 << "DL 100%";
    }

    void statusLine()
    {
        QFETCH(bool, downloading);
        QFETCH(bool, queued);
        QFETCH(double, progress);
        QFETCH(QString, line);
        QCOMPARE(DownloadBadgeLogic::statusLine(downloading, queued, progress), line);
    }

    void collapsedProgressMovesInFiftieths()
    {
        QCOMPARE(DownloadBadgeLogic::shownProgress(0.509, false), 0.5);
        QCOMPARE(DownloadBadgeLogic::shownProgress(0.511, false), 0.52);
        QCOMPARE(DownloadBadgeLogic::shownProgress(0.511, true), 0.511);
        QCOMPARE(DownloadBadgeLogic::shownProgress(-1, true), 0.0);
    }

    void panelHeight_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::addColumn<double>("room");
        QTest::addColumn<double>("keyboard");
        QTest::addColumn<double>("available");
        QTest::addColumn<double>("screen");
        QTest::addColumn<double>("height");
        // 64 a job, 8 between, 16 + 72 for the header and margins.
        QTest::newRow("two jobs") << 2 << 700.0 << 0.0 << 800.0 << 900.0 << 224.0;
        QTest::newRow("no jobs, raised to 120") << 0 << 700.0 << 0.0 << 800.0 << 900.0 << 120.0;
        QTest::newRow("many jobs, 420 at most") << 9 << 700.0 << 0.0 << 800.0 << 900.0 << 420.0;
        QTest::newRow("many jobs, 0.78 of a small room") << 9 << 400.0 << 0.0 << 800.0 << 900.0 << 312.0;
        QTest::newRow("short window") << 9 << 500.0 << 0.0 << 500.0 << 900.0 << 232.0;
        QTest::newRow("keyboard over the bottom") << 9 << 600.0 << 60.0 << 800.0 << 900.0 << 232.0;
        QTest::newRow("room smaller than anything") << 3 << 100.0 << 0.0 << 800.0 << 900.0 << 78.0;
    }

    void panelHeight()
    {
        QFETCH(int, jobs);
        QFETCH(double, room);
        QFETCH(double, keyboard);
        QFETCH(double, available);
        QFETCH(double, screen);
        QFETCH(double, height);
        QCOMPARE(DownloadBadgeLogic::panelHeight(jobs, room, keyboard, available, screen), height);
    }

    void queueSummary_data()
    {
        QTest::addColumn<QString>("asset");
        QTest::addColumn<int>("downloading");
        QTest::addColumn<int>("active");
        QTest::addColumn<QString>("summary");
        QTest::newRow("waiting") << "assets/l10n/en.brl10n" << 0 << 3 << "3 in queue";
        QTest::newRow("saving") << "assets/l10n/en.brl10n" << 1 << 3 << "1 saving · 3 total";
        QTest::newRow("German waiting") << "assets/l10n/de.brl10n" << 0 << 1 << "1 in der Warteschlange";
        QTest::newRow("German saving one") << "assets/l10n/de.brl10n" << 1 << 2 << "1 wird gespeichert · 2 insgesamt";
        // A bundle without the texts (an older locale file) still counts in English.
        QTest::newRow("bundle without the forms") << "" << 1 << 1 << "1 saving · 1 total";
    }

    void queueSummary()
    {
        QFETCH(QString, asset);
        QFETCH(int, downloading);
        QFETCH(int, active);
        QFETCH(QString, summary);
        const L10nBundle l10n = asset.isEmpty() ? L10nBundle("xx", "xx", {}) : L10nBundle::loadAsset(asset);
        QCOMPARE(DownloadBadgeLogic::queueSummary(l10n, downloading, active), summary);
    }
};

QTEST_GUILESS_MAIN(TestDownloadBadgeLogic)
#include "test_download_badge_logic.moc"
