#include "archive_unpack.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <optional>

namespace brindle::updater {
namespace {

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;
using Writer = std::unique_ptr<archive, decltype(&archive_write_free)>;

// libarchive refuses these itself; the checks below refuse them again before anything is
// written, so that a gap in either still leaves the other. No PERM flag: it would also restore
// set-user-id bits, while the default keeps the rwx bits under the umask.
constexpr int kExtractFlags = ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT
    | ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS;

constexpr size_t kReadBlockSize = 64 * 1024;

[[noreturn]] void fail(const QString& message)
{
    throw ArchiveError(message.toStdString());
}

// Counts and ARCHIVE_WARN pass; retry, failure and fatal stop the unpacking.
void check(archive* handle, la_ssize_t status, const QString& what)
{
    if (status < ARCHIVE_OK && status != ARCHIVE_WARN) {
        fail(what + QStringLiteral(": ") + QString::fromLocal8Bit(archive_error_string(handle)));
    }
}

QString entryText(const wchar_t* text)
{
    return text == nullptr ? QString() : QString::fromWCharArray(text);
}

// The parts of a path inside the archive, or nothing when it is not relative. Backslashes count
// as separators and colons are refused everywhere: on Windows they make "..\\x", "C:x" and
// alternate data streams, and a release has no need for them elsewhere.
std::optional<QStringList> relativeParts(const QString& path)
{
    QString normalised = path;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalised.isEmpty() || normalised.startsWith(QLatin1Char('/')) || normalised.contains(QLatin1Char(':'))) {
        return std::nullopt;
    }
    QStringList parts = normalised.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    return parts;
}

bool isInside(const QString& path)
{
    const std::optional<QStringList> parts = relativeParts(path);
    return parts && !parts->contains(QStringLiteral(".."));
}

// Whether a symbolic link's target, read from the folder `base` the link lies in, stays inside.
bool linkStaysInside(QStringList base, const QString& target)
{
    const std::optional<QStringList> parts = relativeParts(target);
    if (!parts) {
        return false;
    }
    for (const QString& part : *parts) {
        if (part != QStringLiteral("..")) {
            base.append(part);
        } else if (base.isEmpty()) {
            return false;
        } else {
            base.removeLast();
        }
    }
    return true;
}

void checkEntry(archive_entry* entry)
{
    const QString name = entryText(archive_entry_pathname_w(entry));
    if (!isInside(name)) {
        fail(QStringLiteral("entry outside the archive's folder: ") + name);
    }
    const QString hardlink = entryText(archive_entry_hardlink_w(entry));
    if (!hardlink.isEmpty() && !isInside(hardlink)) {
        fail(QStringLiteral("hard link outside the archive's folder: ") + name + QStringLiteral(" -> ") + hardlink);
    }
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
    case AE_IFDIR:
        return;
    case AE_IFLNK: {
        QStringList folder = *relativeParts(name);
        if (!folder.isEmpty()) {
            folder.removeLast();
        }
        if (!linkStaysInside(folder, entryText(archive_entry_symlink_w(entry)))) {
            fail(QStringLiteral("symbolic link outside the archive's folder: ") + name);
        }
        return;
    }
    default:
        fail(QStringLiteral("entry that is neither file, folder nor link: ") + name);
    }
}

void copyData(archive* reader, archive* writer)
{
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    for (;;) {
        const int status = archive_read_data_block(reader, &block, &size, &offset);
        if (status == ARCHIVE_EOF) {
            return;
        }
        check(reader, status, QStringLiteral("cannot read"));
        check(writer, archive_write_data_block(writer, block, size, offset), QStringLiteral("cannot write"));
    }
}

// libarchive's secure extraction refuses absolute names, so entries are written by their
// relative names from inside the destination. The updater has a single thread, so switching
// the working folder for the length of the unpacking is safe.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder) : m_previous(QDir::currentPath())
    {
        if (!QDir::setCurrent(folder)) {
            fail(QStringLiteral("cannot enter ") + folder);
        }
    }
    ~WorkingFolder() { QDir::setCurrent(m_previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString m_previous;
};

} // namespace

void unpackArchive(const QString& archivePath, const QString& destination)
{
    Reader reader(archive_read_new(), archive_read_free);
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_all(reader.get());
    check(reader.get(),
          archive_read_open_filename_w(reader.get(), archivePath.toStdWString().c_str(), kReadBlockSize),
          QStringLiteral("cannot open ") + archivePath);

    Writer writer(archive_write_disk_new(), archive_write_free);
    archive_write_disk_set_options(writer.get(), kExtractFlags);

    const WorkingFolder inside(destination);
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF) {
            break;
        }
        check(reader.get(), status, QStringLiteral("cannot read ") + archivePath);
        checkEntry(entry);
        check(writer.get(), archive_write_header(writer.get(), entry),
              QStringLiteral("cannot unpack ") + entryText(archive_entry_pathname_w(entry)));
        // Always copied: zip entries written as a stream carry no size in their header.
        copyData(reader.get(), writer.get());
        check(writer.get(), archive_write_finish_entry(writer.get()), QStringLiteral("cannot finish an entry"));
    }
    check(writer.get(), archive_write_close(writer.get()), QStringLiteral("cannot finish unpacking"));
}

QString installationRoot(const QString& unpacked)
{
    const QFileInfoList entries =
        QDir(unpacked).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (entries.size() == 1 && entries.constFirst().isDir() && !entries.constFirst().isSymLink()) {
        return entries.constFirst().absoluteFilePath();
    }
    return unpacked;
}

} // namespace brindle::updater
