#pragma once

// The updater's test ground: a real installation folder holding a stand-in browser
// (updater_stand_in, shipped as "brindle"), release archives written with libarchive, and the real
// updater program run on them as the browser runs it.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <archive_entry.h>

#include <optional>

namespace brindle::test::updater {

struct Entry {
    QString name;
    QByteArray content;
    unsigned type = AE_IFREG;
    QString link; // the target of a symbolic link, or of a hard link when the type is a file
    int mode = 0644;
};

Entry fileEntry(const QString& name, const QByteArray& content, int mode = 0644);
Entry folderEntry(const QString& name, int mode = 0755);
Entry symbolicLinkEntry(const QString& name, const QString& target);
Entry hardLinkEntry(const QString& name, const QString& target);

QString browserName();

// An installation as the updater sees it: the stand-in as the browser, how it behaves ("ready",
// "crash" or "hang") and which version it is.
QList<Entry> installation(const QString& version, const QString& behaviour, const QString& prefix = {});

// A tar.gz of the entries, in their order. Fails the calling test when it cannot be written.
void writeArchive(const QString& path, const QList<Entry>& entries);

// The entries as files and folders under `folder`, modes included (folders' modes set last, so
// that a read-only folder can still be filled).
void writeFolder(const QString& folder, const QList<Entry>& entries);

QString contentOf(const QString& path);

// Every file, folder and link under `folder` by relative path, with its mode and content (a
// link's target), to compare an installation before and after byte for byte.
QMap<QString, QString> treeSnapshot(const QString& folder);

// How the updater process is run beyond its arguments. It always runs without the power to write
// into folders that deny it, as a user's updater does, even when the tests run as root.
struct RunConditions {
    qint64 fileSizeLimit = 0; // bytes any one file may grow to, as a full disk would cut it; 0: none
    std::optional<unsigned> umask;
    QString profile; // the browser's --profile, handed on by the updater; empty: none
};

struct Run {
    int exitCode = -1;
    QString err;
};

// A temporary folder (inside `parent`, the system's temporary folder when empty) holding the
// installation "Brindle" (the stand-in, version "old", ready), the release archive and the
// stand-in's log of starts.
class UpdateSite {
public:
    explicit UpdateSite(const QString& parent = {}, const QList<Entry>& installed = {});
    ~UpdateSite();
    UpdateSite(const UpdateSite&) = delete;
    UpdateSite& operator=(const UpdateSite&) = delete;

    QString target() const;
    QString archive() const;
    QString path(const QString& name) const;

    // What the root holds besides the installation, the archive and the log: staging, backup
    // or escaped files.
    QStringList strayEntries() const;

    // The stand-in's starts, one "<version> <pid> <ready file or -> <profile or ->" each.
    QStringList starts() const;

    void startUpdater(QProcess& updater, qint64 pid, const RunConditions& conditions = {}) const;

    // Runs the updater after a browser that has already ended.
    Run update(const RunConditions& conditions = {}) const;

    static Run finish(QProcess& updater);

private:
    QTemporaryDir m_root;
};

} // namespace brindle::test::updater

Q_DECLARE_METATYPE(brindle::test::updater::Entry)
