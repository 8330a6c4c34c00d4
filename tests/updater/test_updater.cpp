// Runs the real updater program on a real installation folder, with archives built here and a
// stand-in browser (updater_stand_in, shipped in them as "brindle") that reports its starts.
#include "process_wait.h"
#include "support/brindle_process.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

using brindle::test::waitForLine;

namespace {

// Short so that the "hang" case ends soon; every other case ends on an event before it.
const QString kReadyTimeoutMs = QStringLiteral("3000");

struct Entry {
    QString name;
    QByteArray content;
    unsigned type = AE_IFREG;
    QString link; // the target of a symbolic link, or of a hard link when the type is a file
    bool executable = false;
};

Entry fileEntry(const QString& name, const QByteArray& content, bool executable = false)
{
    return {name, content, AE_IFREG, {}, executable};
}

Entry symbolicLinkEntry(const QString& name, const QString& target)
{
    return {name, {}, AE_IFLNK, target, false};
}

Entry hardLinkEntry(const QString& name, const QString& target)
{
    return {name, {}, AE_IFREG, target, false};
}

QByteArray standInProgram()
{
    QFile file(QStringLiteral(STAND_IN_PROGRAM));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString browserName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("brindle.exe");
#else
    return QStringLiteral("brindle");
#endif
}

// An installation as the updater sees it: the stand-in as the browser, how it behaves and which
// version it is.
QList<Entry> installation(const QString& version, const QString& behaviour, const QString& prefix = {})
{
    return {fileEntry(prefix + browserName(), standInProgram(), true), fileEntry(prefix + "behaviour.txt", behaviour.toUtf8()),
            fileEntry(prefix + "version.txt", version.toUtf8())};
}

void writeArchive(const QString& path, const QList<Entry>& entries)
{
    std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(), archive_write_free);
    archive_write_set_format_pax_restricted(writer.get());
    archive_write_add_filter_gzip(writer.get());
    QVERIFY(archive_write_open_filename(writer.get(), QFile::encodeName(path).constData()) == ARCHIVE_OK);
    for (const Entry& item : entries) {
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname(entry.get(), QFile::encodeName(item.name).constData());
        archive_entry_set_filetype(entry.get(), item.type);
        archive_entry_set_perm(entry.get(), item.executable ? 0755 : 0644);
        if (item.type == AE_IFLNK) {
            archive_entry_set_symlink(entry.get(), QFile::encodeName(item.link).constData());
        } else if (!item.link.isEmpty()) {
            archive_entry_set_hardlink(entry.get(), QFile::encodeName(item.link).constData());
        } else {
            archive_entry_set_size(entry.get(), item.content.size());
        }
        QVERIFY(archive_write_header(writer.get(), entry.get()) == ARCHIVE_OK);
        QCOMPARE(qsizetype(archive_write_data(writer.get(), item.content.constData(), item.content.size())),
                 item.content.size());
    }
    QVERIFY(archive_write_close(writer.get()) == ARCHIVE_OK);
}

void writeFolder(const QString& folder, const QList<Entry>& entries)
{
    QVERIFY(QDir().mkpath(folder));
    for (const Entry& item : entries) {
        QFile file(QDir(folder).filePath(item.name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(item.content), item.content.size());
        if (item.executable) {
            QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser));
        }
    }
}

QString contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A process that has come and gone, for runs where the wait must end at once.
qint64 endedProcessId()
{
    QProcess holder;
    holder.start(QStringLiteral(STAND_IN_PROGRAM), {QStringLiteral("--hold")});
    holder.waitForStarted();
    const qint64 pid = holder.processId();
    holder.closeWriteChannel();
    holder.waitForFinished();
    return pid;
}

struct Run {
    int exitCode = -1;
    QString err;
};

// A temporary folder holding the installation "Brindle" (the stand-in, version "old", ready), the
// release archive and the stand-in's log of starts.
class UpdateSite {
public:
    UpdateSite()
    {
        writeFolder(target(), installation(QStringLiteral("old"), QStringLiteral("ready")));
    }

    QString target() const { return m_root.filePath(QStringLiteral("Brindle")); }
    QString archive() const { return m_root.filePath(QStringLiteral("release.tar.gz")); }
    QString path(const QString& name) const { return m_root.filePath(name); }

    // What the root holds besides the installation, the archive and the log: staging, backup
    // or escaped files.
    QStringList strayEntries() const
    {
        QStringList names = QDir(m_root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeOne(QStringLiteral("Brindle"));
        names.removeOne(QStringLiteral("release.tar.gz"));
        names.removeOne(QStringLiteral("starts.log"));
        return names;
    }

    // The stand-in's starts, one "<version> <pid> <ready file or ->" each.
    QStringList starts() const { return contentOf(path(QStringLiteral("starts.log"))).split('\n', Qt::SkipEmptyParts); }

    void startUpdater(QProcess& updater, qint64 pid) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("STAND_IN_LOG"), path(QStringLiteral("starts.log")));
        updater.setProcessEnvironment(environment);
        updater.start(QStringLiteral(UPDATER_PROGRAM),
                      {"--pid", QString::number(pid), "--zip", archive(), "--target", target(), "--ready-timeout",
                       kReadyTimeoutMs});
    }

    Run update() const
    {
        QProcess updater;
        startUpdater(updater, endedProcessId());
        return finish(updater);
    }

    static Run finish(QProcess& updater)
    {
        updater.waitForFinished(120000);
        return {updater.exitStatus() == QProcess::NormalExit ? updater.exitCode() : -1,
                QString::fromLocal8Bit(updater.readAllStandardError())};
    }

private:
    QTemporaryDir m_root;
};

} // namespace

Q_DECLARE_METATYPE(Entry)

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
        QCOMPARE(site.strayEntries(), QStringList());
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
        QCOMPARE(site.starts().at(1).section(' ', 2), QStringLiteral("-"));
    }

    void unsafeArchiveIsRefused_data()
    {
        QTest::addColumn<Entry>("entry");
        // Paths are relative to the staging folder, a sibling of the installation in the site.
        QTest::newRow("parent folder") << fileEntry("../escaped", "x");
        QTest::newRow("absolute path") << fileEntry("ABSOLUTE", "x");
        QTest::newRow("symbolic link out") << symbolicLinkEntry("lib", "..");
        QTest::newRow("hard link out") << hardLinkEntry("lib", "../release.tar.gz");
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

    void badArgumentsAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no archive") << QStringList({"--pid", "1", "--target", "TARGET"}) << "missing --zip";
        QTest::newRow("pid not a number") << QStringList({"--pid", "12a", "--zip", "ARCHIVE", "--target", "TARGET"})
                                          << "--pid is not a positive decimal number";
        QTest::newRow("archive missing") << QStringList({"--pid", "1", "--zip", "TARGET/none.tar.gz", "--target", "TARGET"})
                                         << "archive not found";
        QTest::newRow("target not a folder") << QStringList({"--pid", "1", "--zip", "ARCHIVE", "--target", "ARCHIVE"})
                                             << "target is not a folder";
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
