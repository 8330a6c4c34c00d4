// Runs the real updater program on a real installation folder, with archives built here and a
// stand-in browser (updater_stand_in, shipped in them as "brindle") that reports its starts.
#include "process_wait.h"
#include "support/brindle_process.h"
#include "update_site.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

using brindle::test::waitForLine;
using namespace brindle::test::updater;

class TestUpdater : public QObject {
    Q_OBJECT

private slots:
    void goodReleaseIsSwappedInAndStarted_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::newRow("files at the root") << QString();
        QTest::newRow("one top-level folder") << QStringLiteral("brindle-0.2/");
    }

    void goodReleaseIsSwappedInAndStarted()
    {
        QFETCH(QString, prefix);
        UpdateSite site;
        writeArchive(site.archive(), installation(QStringLiteral("new"), QStringLiteral("ready"), prefix));

        const Run run = site.update();
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(contentOf(QDir(site.target()).filePath("version.txt")), QStringLiteral("new"));
        QVERIFY(QFileInfo(QDir(site.target()).filePath(browserName())).isExecutable());
        // The way back by hand: the version from before, whole, beside the new one.
        QCOMPARE(site.strayEntries(), QStringList({"Brindle.previous"}));
        QCOMPARE(contentOf(site.path("Brindle.previous/version.txt")), QStringLiteral("old"));
        QVERIFY(QFileInfo(site.path("Brindle.previous/" + browserName())).isExecutable());
        const QStringList starts = site.starts();
        QCOMPARE(starts.size(), 1);
        const QStringList start = starts.constFirst().split(' ');
        QCOMPARE(start.at(0), QStringLiteral("new"));
        QVERIFY2(start.at(2) != "-" && !QFileInfo::exists(start.at(2)), "the ready file was given and removed");
        QVERIFY(QFileInfo::exists(site.archive()));
    }

    void brokenReleaseIsRolledBack_data()
    {
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ends at once") << QStringLiteral("crash") << QStringLiteral("ended before it was ready");
        QTest::newRow("never ready") << QStringLiteral("hang") << QStringLiteral("not ready within");
    }

    void brokenReleaseIsRolledBack()
    {
        QFETCH(QString, behaviour);
        QFETCH(QString, reason);
        UpdateSite site;
        writeArchive(site.archive(), installation(QStringLiteral("new"), behaviour));

        const Run run = site.update();
        QVERIFY(run.exitCode > 0);
        QVERIFY2(run.err.contains(reason) && run.err.contains("previous version was restored"), qPrintable(run.err));
        QCOMPARE(contentOf(QDir(site.target()).filePath("version.txt")), QStringLiteral("old"));
        QCOMPARE(site.strayEntries(), QStringList());
        // The old browser is started on the way out, detached: it logs its start a moment later.
        QTRY_COMPARE_WITH_TIMEOUT(site.starts().size(), 2, 30000);
        const QStringList newStart = site.starts().at(0).split(' ');
        QCOMPARE(newStart.at(0), QStringLiteral("new"));
        QVERIFY2(brindle::updater::waitForProcessEnd(newStart.at(1).toLongLong(), std::chrono::milliseconds(0)),
                 "the new browser was stopped");
        QCOMPARE(site.starts().at(1).section(' ', 0, 0), QStringLiteral("old"));
        QCOMPARE(site.starts().at(1).section(' ', 2, 2), QStringLiteral("-"));
    }

    void unsafeArchiveIsRefused_data()
    {
        QTest::addColumn<Entry>("entry");
        // Paths are relative to the staging folder, a sibling of the installation in the site.
        QTest::newRow("parent folder") << fileEntry("../escaped", "x");
        QTest::newRow("absolute path") << fileEntry("ABSOLUTE", "x");
        QTest::newRow("symbolic link out") << symbolicLinkEntry("lib", "..");
        QTest::newRow("hard link out") << hardLinkEntry("lib", "../release.tar.gz");
        QTest::newRow("hard link to a file the archive lacks") << hardLinkEntry("lib", "missing.txt");
    }

    void unsafeArchiveIsRefused()
    {
        QFETCH(Entry, entry);
        UpdateSite site;
        entry.name.replace("ABSOLUTE", site.path("escaped"));
        // A harmless entry first, so that the refusal comes with something already unpacked.
        QList<Entry> entries = installation(QStringLiteral("new"), QStringLiteral("ready"));
        entries.append(entry);
        entries.append(fileEntry("lib/escaped", "written through the link"));
        writeArchive(site.archive(), entries);

        const Run run = site.update();
        QVERIFY(run.exitCode > 0);
        QVERIFY2(run.err.contains("outside") && run.err.contains("installed version was kept"), qPrintable(run.err));
        QCOMPARE(contentOf(QDir(site.target()).filePath("version.txt")), QStringLiteral("old"));
        QCOMPARE(site.strayEntries(), QStringList());
        // The user is not left without a browser: the installed one is started again.
        QTRY_COMPARE_WITH_TIMEOUT(site.starts().size(), 1, 30000);
        QVERIFY(site.starts().constFirst().startsWith("old "));
    }

    void waitsForTheBrowserToEnd()
    {
        UpdateSite site;
        writeArchive(site.archive(), installation(QStringLiteral("new"), QStringLiteral("ready")));
        QProcess browser;
        browser.start(QStringLiteral(STAND_IN_PROGRAM), {QStringLiteral("--hold")});
        QVERIFY(browser.waitForStarted());

        QProcess updater;
        site.startUpdater(updater, browser.processId());
        QVERIFY(!waitForLine(updater, "brindlebrowser_updater: waiting for process").isEmpty());
        // A correct updater never gets further while the browser runs; the second only bounds
        // how long a wrong one has to show itself.
        QVERIFY(!updater.waitForFinished(1000));
        QCOMPARE(contentOf(QDir(site.target()).filePath("version.txt")), QStringLiteral("old"));
        QCOMPARE(site.strayEntries(), QStringList());

        browser.closeWriteChannel();
        QVERIFY(browser.waitForFinished());
        const Run run = UpdateSite::finish(updater);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(contentOf(QDir(site.target()).filePath("version.txt")), QStringLiteral("new"));
    }

    // A browser started on a profile of its own comes back on it, new or restored.
    void browsersComeBackOnTheirProfile_data()
    {
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<int>("starts");
        QTest::newRow("new version ready") << QStringLiteral("ready") << 1;
        QTest::newRow("new version rolled back") << QStringLiteral("crash") << 2;
    }

    void browsersComeBackOnTheirProfile()
    {
        QFETCH(QString, behaviour);
        QFETCH(int, starts);
        UpdateSite site;
        writeArchive(site.archive(), installation(QStringLiteral("new"), behaviour));
        const QString profile = site.path(QStringLiteral("profile"));
        QVERIFY(QDir().mkpath(profile));

        RunConditions conditions;
        conditions.profile = profile;
        site.update(conditions);
        QTRY_COMPARE_WITH_TIMEOUT(site.starts().size(), starts, 30000);
        for (const QString& start : site.starts()) {
            QCOMPARE(start.section(' ', 3, 3), profile);
        }
    }

    void badArgumentsAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no archive") << QStringList({"--pid", "1", "--target", "TARGET"}) << "missing --zip";
        QTest::newRow("pid not a number") << QStringList({"--pid", "12a", "--zip", "ARCHIVE", "--target", "TARGET"})
                                          << "--pid is not a positive decimal number";
        QTest::newRow("archive missing") << QStringList(
                                                {"--pid", "1", "--zip", "TARGET/none.tar.gz", "--target", "TARGET"})
                                         << "archive not found";
        QTest::newRow("target not a folder")
            << QStringList({"--pid", "1", "--zip", "ARCHIVE", "--target", "ARCHIVE"}) << "target is not a folder";
        QTest::newRow("profile not a folder")
            << QStringList({"--pid", "1", "--zip", "ARCHIVE", "--target", "TARGET", "--profile", "ARCHIVE"})
            << "profile is not a folder";
    }

    void badArgumentsAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        UpdateSite site;
        writeArchive(site.archive(), installation(QStringLiteral("new"), QStringLiteral("ready")));
        arguments.replaceInStrings("TARGET", site.target()).replaceInStrings("ARCHIVE", site.archive());

        QProcess updater;
        updater.start(QStringLiteral(UPDATER_PROGRAM), arguments);
        const Run run = UpdateSite::finish(updater);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(contentOf(QDir(site.target()).filePath("version.txt")), QStringLiteral("old"));
    }
};

QTEST_GUILESS_MAIN(TestUpdater)
#include "test_updater.moc"
