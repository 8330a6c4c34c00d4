// What the updater does when a release cannot be installed whole, or is shaped in ways a careless
// unpacking gets wrong: the installation stays exactly as it was and a browser is always left
// running. The real updater runs on real folders, with archives built here.
#include "small_disk.h"
#include "update_site.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

using namespace brindle::test::updater;

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// Twice what the full disk of the tests holds. Not zeros, which a file cut short reads as.
Entry largeFile()
{
    QByteArray content;
    content.reserve(8 * kMiB);
    while (content.size() < 8 * kMiB) {
        content.append("release data ");
    }
    content.truncate(8 * kMiB);
    return fileEntry(QStringLiteral("big.bin"), content);
}

QList<Entry> withoutBrowser(QList<Entry> entries)
{
    entries.removeIf([](const Entry& entry) { return QFileInfo(entry.name).fileName() == browserName(); });
    return entries;
}

void verifyOldBrowserRestarted(const UpdateSite& site, int startsBefore)
{
    // Started detached on the updater's way out: it logs its start a moment later.
    QTRY_COMPARE_WITH_TIMEOUT(site.starts().size(), startsBefore + 1, 30000);
    QCOMPARE(site.starts().constLast().section(' ', 0, 0), QStringLiteral("old"));
    QCOMPARE(site.starts().constLast().section(' ', 2, 2), QStringLiteral("-"));
}

#ifdef Q_OS_LINUX
int modeOf(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}
#endif

} // namespace

class TestUpdaterSafety : public QObject {
    Q_OBJECT

private slots:
    void incompleteReleaseLeavesTheInstallationAsItWas_data()
    {
        QTest::addColumn<QList<Entry>>("release");
        QTest::addColumn<qint64>("fileSizeLimit");
        QTest::addColumn<bool>("onSmallDisk");
        QTest::addColumn<QString>("reason");
        // The read-only folder comes first, so that the staging folder has one to remove on failure.
        const QList<Entry> large = installation("new", "ready") << folderEntry("locked", 0555)
                                                                << fileEntry("locked/data", "read-only") << largeFile();
        // A file-size limit makes writes fail as a full disk does, with no disk to fill.
        QTest::newRow("writes cut short") << large << 4 * kMiB << false << "cannot write big.bin";
        QTest::newRow("too little free space") << large << qint64(0) << true << "not enough free space";
        QTest::newRow("no browser program")
            << withoutBrowser(installation("new", "ready")) << qint64(0) << false << "no browser program";
        QTest::newRow("no browser program in its folder")
            << withoutBrowser(installation("new", "ready", "brindle-0.2/")) << qint64(0) << false
            << "no browser program";
    }

    void incompleteReleaseLeavesTheInstallationAsItWas()
    {
        QFETCH(QList<Entry>, release);
        QFETCH(qint64, fileSizeLimit);
        QFETCH(bool, onSmallDisk);
        QFETCH(QString, reason);
#ifndef Q_OS_LINUX
        if (fileSizeLimit > 0) {
            QSKIP("file-size limits are set with setrlimit");
        }
#endif
        std::unique_ptr<SmallDisk> disk;
        if (onSmallDisk) {
            disk = SmallDisk::mount(4 * kMiB);
            if (!disk) {
                QSKIP("this machine does not let the tests mount a small file system");
            }
        }
        const UpdateSite site(disk ? disk->path() : QString());
        writeArchive(site.archive(), release);
        const QMap<QString, QString> before = treeSnapshot(site.target());

        const Run run = site.update({fileSizeLimit, {}, {}});
        QVERIFY(run.exitCode > 0);
        QVERIFY2(run.err.contains(reason) && run.err.contains("installed version was kept"), qPrintable(run.err));
        QCOMPARE(treeSnapshot(site.target()), before);
        QCOMPARE(site.strayEntries(), QStringList());
        verifyOldBrowserRestarted(site, 0);
    }

    void readOnlyFolderOfAFailedReleaseStillRestartsTheOldBrowser()
    {
        const UpdateSite site;
        writeArchive(site.archive(), installation("new", "crash") << folderEntry("locked", 0555)
                                                                  << fileEntry("locked/data", "can't touch this"));
        const QMap<QString, QString> before = treeSnapshot(site.target());

        const Run run = site.update();
        QVERIFY(run.exitCode > 0);
        QVERIFY2(run.err.contains("previous version was restored"), qPrintable(run.err));
        QCOMPARE(treeSnapshot(site.target()), before);
        QCOMPARE(site.strayEntries(), QStringList());
        QCOMPARE(site.starts().constFirst().section(' ', 0, 0), QStringLiteral("new"));
        verifyOldBrowserRestarted(site, 1);
    }

    void readOnlyFoldersDoNotBlockLaterUpdates()
    {
        const QList<Entry> locked = {folderEntry("locked", 0555), fileEntry("locked/data", "kept read-only")};
        const UpdateSite site({}, locked);
        // The second update replaces the .previous the first one kept, read-only folder and all.
        QString before = QStringLiteral("old");
        for (const QString& version : {QStringLiteral("new"), QStringLiteral("newer")}) {
            writeArchive(site.archive(), installation(version, "ready") + locked);
            const Run run = site.update();
            QVERIFY2(run.exitCode == 0, qPrintable(version + ": " + run.err));
            QCOMPARE(contentOf(QDir(site.target()).filePath("version.txt")), version);
            QCOMPARE(site.strayEntries(), QStringList({"Brindle.previous"}));
            QCOMPARE(contentOf(site.path("Brindle.previous/version.txt")), before);
            before = version;
        }
    }

    void linksWithinTheReleaseAreInstalled_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<Entry>("link");
        QTest::newRow("hard link beside its file") << QString() << hardLinkEntry("version-copy.txt", "version.txt");
        QTest::newRow("hard link in a folder the archive does not list")
            << QString() << hardLinkEntry("data/version.txt", "./version.txt");
        QTest::newRow("hard link in the release's folder")
            << QStringLiteral("brindle-0.2/") << hardLinkEntry("brindle-0.2/copy.txt", "brindle-0.2/version.txt");
        QTest::newRow("symbolic link") << QString() << symbolicLinkEntry("current.txt", "version.txt");
    }

    void linksWithinTheReleaseAreInstalled()
    {
        QFETCH(QString, prefix);
        QFETCH(Entry, link);
        const UpdateSite site;
        writeArchive(site.archive(), installation("new", "ready", prefix) << link);

        const Run run = site.update();
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QString linkInTarget = QDir(site.target()).filePath(link.name.mid(prefix.size()));
        QCOMPARE(contentOf(linkInTarget), QStringLiteral("new"));
        QCOMPARE(contentOf(QDir(site.target()).filePath("version.txt")), QStringLiteral("new"));
        QCOMPARE(site.strayEntries(), QStringList({"Brindle.previous"}));
    }

    void modesDoNotDependOnTheUmask_data()
    {
        QTest::addColumn<unsigned>("umask");
        QTest::newRow("umask 000") << 0000u;
        QTest::newRow("umask 077") << 0077u;
    }

    void modesDoNotDependOnTheUmask()
    {
#ifndef Q_OS_LINUX
        QSKIP("modes and the umask are POSIX");
#else
        QFETCH(unsigned, umask);
        const UpdateSite site;
        writeArchive(site.archive(), installation("new", "ready")
                                         << fileEntry("shared.txt", "anyone may write", 0666)
                                         << folderEntry("data", 0777)
                                         << fileEntry("data/notes.txt", "group may write", 0664)
                                         << fileEntry("implicit/deep/tool", "an executable", 0775));

        const Run run = site.update({0, umask, {}});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QMap<QString, int> expected = {
            {".", 0755},
            {browserName(), 0755},
            {"behaviour.txt", 0644},
            {"version.txt", 0644},
            {"shared.txt", 0644},
            {"data", 0755},
            {"data/notes.txt", 0644},
            {"implicit", 0755},
            {"implicit/deep", 0755},
            {"implicit/deep/tool", 0755},
        };
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const int mode = modeOf(QDir(site.target()).filePath(it.key()));
            QVERIFY2(
                mode == it.value(),
                qPrintable(QStringLiteral("%1: %2 instead of %3").arg(it.key()).arg(mode, 0, 8).arg(it.value(), 0, 8)));
        }
#endif
    }
};

QTEST_GUILESS_MAIN(TestUpdaterSafety)
#include "test_updater_safety.moc"
