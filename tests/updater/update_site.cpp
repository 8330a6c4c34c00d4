#include "update_site.h"

#include "folder_removal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QtTest>

#include <archive.h>

#include <memory>

#ifdef Q_OS_LINUX
#include <csignal>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace brindle::test::updater {
namespace {

// Short so that the "hang" case ends soon; every other case ends on an event before it.
const QString kReadyTimeoutMs = QStringLiteral("3000");

QByteArray standInProgram()
{
    QFile file(QStringLiteral(STAND_IN_PROGRAM));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QFileDevice::Permissions permissionsOf(int mode)
{
    const int owner = (mode >> 6) & 7;
    return QFileDevice::Permissions::fromInt((owner << 12) | (owner << 8) | (((mode >> 3) & 7) << 4) | (mode & 7));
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

#ifdef Q_OS_LINUX
// Runs in the updater's process between fork and exec, so only system calls. Root keeps through
// exec only what the bounding set allows: without these two it is refused like any user by a
// folder that denies it writing (or reading). A user's process has neither anyway.
void applyInChild(const RunConditions& conditions)
{
    ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
    ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    if (conditions.fileSizeLimit > 0) {
        // Ignored, the signal lets the write fail with EFBIG instead of ending the process.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(conditions.fileSizeLimit), rlim_t(conditions.fileSizeLimit)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (conditions.umask) {
        ::umask(mode_t(*conditions.umask));
    }
}
#endif

} // namespace

Entry fileEntry(const QString& name, const QByteArray& content, int mode)
{
    return {name, content, AE_IFREG, {}, mode};
}

Entry folderEntry(const QString& name, int mode) { return {name, {}, AE_IFDIR, {}, mode}; }

Entry symbolicLinkEntry(const QString& name, const QString& target) { return {name, {}, AE_IFLNK, target, 0777}; }

Entry hardLinkEntry(const QString& name, const QString& target) { return {name, {}, AE_IFREG, target, 0644}; }

QString browserName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("brindle.exe");
#else
    return QStringLiteral("brindle");
#endif
}

QList<Entry> installation(const QString& version, const QString& behaviour, const QString& prefix)
{
    return {fileEntry(prefix + browserName(), standInProgram(), 0755),
            fileEntry(prefix + "behaviour.txt", behaviour.toUtf8()),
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
        archive_entry_set_perm(entry.get(), item.mode);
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
    const QDir root(folder);
    for (const Entry& item : entries) {
        const QString path = root.filePath(item.name);
        QVERIFY(QDir().mkpath(item.type == AE_IFDIR ? path : QFileInfo(path).path()));
        if (item.type == AE_IFREG) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(item.content), item.content.size());
            QVERIFY(file.setPermissions(permissionsOf(item.mode)));
        }
    }
    for (const Entry& item : entries) {
        if (item.type == AE_IFDIR) {
            QVERIFY(QFile::setPermissions(root.filePath(item.name), permissionsOf(item.mode)));
        }
    }
}

QString contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QMap<QString, QString> treeSnapshot(const QString& folder)
{
    QMap<QString, QString> snapshot;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString description = QString::number(int(info.permissions()), 16) + QLatin1Char(' ');
        if (info.isSymLink()) {
            description += QStringLiteral("link ") + info.symLinkTarget();
        } else if (info.isDir()) {
            description += QStringLiteral("folder");
        } else {
            QFile file(info.filePath());
            description +=
                file.open(QIODevice::ReadOnly)
                    ? QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex())
                    : QStringLiteral("unreadable");
        }
        snapshot.insert(QDir(folder).relativeFilePath(info.filePath()), description);
    }
    return snapshot;
}

UpdateSite::UpdateSite(const QString& parent, const QList<Entry>& alsoInstalled)
    : m_root((parent.isEmpty() ? QDir::tempPath() : parent) + QStringLiteral("/update-site-XXXXXX"))
{
    writeFolder(target(), installation(QStringLiteral("old"), QStringLiteral("ready")) + alsoInstalled);
}

// The updater may leave read-only folders behind when it fails, which QTemporaryDir could not
// remove for a user.
UpdateSite::~UpdateSite() { brindle::updater::removeTree(m_root.path()); }

QString UpdateSite::target() const { return m_root.filePath(QStringLiteral("Brindle")); }

QString UpdateSite::archive() const { return m_root.filePath(QStringLiteral("release.tar.gz")); }

QString UpdateSite::path(const QString& name) const { return m_root.filePath(name); }

QStringList UpdateSite::strayEntries() const
{
    QStringList names = QDir(m_root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeOne(QStringLiteral("Brindle"));
    names.removeOne(QStringLiteral("release.tar.gz"));
    names.removeOne(QStringLiteral("starts.log"));
    return names;
}

QStringList UpdateSite::starts() const
{
    return contentOf(path(QStringLiteral("starts.log"))).split('\n', Qt::SkipEmptyParts);
}

void UpdateSite::startUpdater(QProcess& updater, qint64 pid, const RunConditions& conditions) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("STAND_IN_LOG"), path(QStringLiteral("starts.log")));
    updater.setProcessEnvironment(environment);
#ifdef Q_OS_LINUX
    updater.setChildProcessModifier([conditions] { applyInChild(conditions); });
#else
    Q_UNUSED(conditions);
#endif
    QStringList arguments{"--pid",  QString::number(pid), "--zip",        archive(), "--target",
                          target(), "--ready-timeout",    kReadyTimeoutMs};
    if (!conditions.profile.isEmpty()) {
        arguments << "--profile" << conditions.profile;
    }
    updater.start(QStringLiteral(UPDATER_PROGRAM), arguments);
}

Run UpdateSite::update(const RunConditions& conditions) const
{
    QProcess updater;
    startUpdater(updater, endedProcessId(), conditions);
    return finish(updater);
}

Run UpdateSite::finish(QProcess& updater)
{
    updater.waitForFinished(120000);
    return {updater.exitStatus() == QProcess::NormalExit ? updater.exitCode() : -1,
            QString::fromLocal8Bit(updater.readAllStandardError())};
}

} // namespace brindle::test::updater
