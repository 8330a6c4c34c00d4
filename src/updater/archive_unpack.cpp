#include "archive_unpack.h"

#include "archive_entry_rules.h"

#include <QDir>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace brindle::updater {
namespace {

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;
using Writer = std::unique_ptr<archive, decltype(&archive_write_free)>;

// libarchive refuses these itself; the rules refuse them again before anything is written, so
// that a gap in either still leaves the other. PERM writes each entry's mode as given, without the
// umask; the modes are masked first (kModeMask), which also drops set-id bits.
constexpr int kExtractFlags = ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                              ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS;

// rwxr-xr-x at most: an installation that others could write to would let them change the
// program every user of the machine starts.
constexpr int kModeMask = 0755;

constexpr size_t kReadBlockSize = 64 * 1024;

// File systems hand out whole blocks, 4 KiB on most; counting each entry in whole blocks, and one
// more for its own record, keeps a release of many small files from fitting on paper only.
constexpr la_int64_t kAllocationUnit = 4096;

[[noreturn]] void fail(const QString& message) { throw ArchiveError(message.toStdString()); }

QString errorText(archive* handle)
{
    QString text = QString::fromLocal8Bit(archive_error_string(handle));
    const int code = archive_errno(handle);
    if (code > 0 && !text.contains(QString::fromLocal8Bit(std::strerror(code)))) {
        text += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(code));
    }
    return text;
}

// Reading may warn and go on (an odd header field); retry, failure and fatal stop the unpacking.
void checkRead(archive* reader, la_ssize_t status, const QString& what)
{
    if (status < ARCHIVE_OK && status != ARCHIVE_WARN) {
        fail(what + QStringLiteral(": ") + errorText(reader));
    }
}

// Writing to the disk reports a failed or cut-short write (a full disk, a file-size limit) only
// as a warning, and then goes on: every warning stops the unpacking.
void checkWrite(archive* writer, la_ssize_t status, const QString& what)
{
    if (status != ARCHIVE_OK) {
        fail(what + QStringLiteral(": ") + errorText(writer));
    }
}

QString entryName(archive_entry* entry)
{
    const wchar_t* name = archive_entry_pathname_w(entry);
    return name == nullptr ? QString() : QString::fromWCharArray(name);
}

Reader openArchive(const QString& archivePath)
{
    Reader reader(archive_read_new(), archive_read_free);
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_all(reader.get());
    checkRead(reader.get(),
              archive_read_open_filename_w(reader.get(), archivePath.toStdWString().c_str(), kReadBlockSize),
              QStringLiteral("cannot open ") + archivePath);
    return reader;
}

// The next entry, or null at the end of the archive.
archive_entry* nextEntry(archive* reader, const QString& archivePath)
{
    archive_entry* entry = nullptr;
    const int status = archive_read_next_header(reader, &entry);
    if (status == ARCHIVE_EOF) {
        return nullptr;
    }
    checkRead(reader, status, QStringLiteral("cannot read ") + archivePath);
    return entry;
}

// Reads an entry's data, handing each block to `write`; the entry's length, holes of a sparse
// file included.
template <typename Write> la_int64_t readData(archive* reader, const QString& name, Write write)
{
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    la_int64_t end = 0;
    for (;;) {
        const int status = archive_read_data_block(reader, &block, &size, &offset);
        if (status == ARCHIVE_EOF) {
            return end;
        }
        checkRead(reader, status, QStringLiteral("cannot read ") + name);
        write(block, size, offset);
        end = std::max(end, offset + la_int64_t(size));
    }
}

// What the first pass learns: the length of every entry, in archive order, and the space they
// take together.
struct Survey {
    std::vector<la_int64_t> sizes;
    la_int64_t bytesNeeded = 0;
};

// Checks every entry and measures the release before anything is written. Zip entries written as
// a stream carry no size in their header; those are measured by reading them.
Survey surveyArchive(const QString& archivePath)
{
    const Reader reader = openArchive(archivePath);
    EntryRules rules;
    Survey survey;
    while (archive_entry* entry = nextEntry(reader.get(), archivePath)) {
        rules.check(entry);
        const la_int64_t size = archive_entry_size_is_set(entry)
                                    ? archive_entry_size(entry)
                                    : readData(reader.get(), entryName(entry), [](const void*, size_t, la_int64_t) {});
        survey.sizes.push_back(size);
        survey.bytesNeeded += (size + kAllocationUnit - 1) / kAllocationUnit * kAllocationUnit + kAllocationUnit;
    }
    return survey;
}

// Asked of the working folder, so that the path needs no conversion for the standard library.
void checkFreeSpace(const QString& destination, la_int64_t bytesNeeded)
{
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(std::filesystem::path("."), error);
    if (error) {
        fail(QStringLiteral("cannot tell the free space in ") + destination + QStringLiteral(": ") +
             QString::fromStdString(error.message()));
    }
    if (space.available < std::uintmax_t(bytesNeeded)) {
        fail(QStringLiteral("not enough free space in %1: the release needs %2 bytes, %3 are free")
                 .arg(destination)
                 .arg(bytesNeeded)
                 .arg(space.available));
    }
}

// Writes the entry's data and checks that a file got all of it. A hard link's data, if any,
// lands in the file it shares, so only its count is checked.
void writeData(archive* reader, archive* writer, archive_entry* entry, la_int64_t expectedSize)
{
    const QString name = entryName(entry);
    const la_int64_t written = readData(reader, name, [&](const void* block, size_t size, la_int64_t offset) {
        checkWrite(writer, archive_write_data_block(writer, block, size, offset),
                   QStringLiteral("cannot write ") + name);
    });
    checkWrite(writer, archive_write_finish_entry(writer), QStringLiteral("cannot finish ") + name);
    const bool hardLink = archive_entry_hardlink_w(entry) != nullptr;
    if (archive_entry_filetype(entry) != AE_IFREG && !hardLink) {
        return;
    }
    const la_int64_t onDisk = hardLink ? written : QFileInfo(name).size();
    if (written != expectedSize || onDisk != expectedSize) {
        fail(QStringLiteral("%1 was not written whole: %2 of %3 bytes")
                 .arg(name)
                 .arg(std::min(written, onDisk))
                 .arg(expectedSize));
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

// Folders that libarchive makes on its own, for entries whose parents the archive does not list,
// get rwxrwxrwx less the umask: under the usual umask that is rwxr-xr-x, which is therefore set
// for the length of the unpacking. libarchive reads the umask when its writer is made.
class UsualUmask {
public:
    UsualUmask() { swap(); }
    ~UsualUmask() { swap(); }
    UsualUmask(const UsualUmask&) = delete;
    UsualUmask& operator=(const UsualUmask&) = delete;

private:
    void swap()
    {
#ifndef Q_OS_WIN
        m_other = ::umask(m_other);
#endif
    }

    unsigned m_other = 0022;
};

} // namespace

void unpackArchive(const QString& archivePath, const QString& destination)
{
    const Survey survey = surveyArchive(archivePath);
    const Reader reader = openArchive(archivePath);
    const WorkingFolder inside(destination);
    checkFreeSpace(destination, survey.bytesNeeded);

    const UsualUmask umask;
    Writer writer(archive_write_disk_new(), archive_write_free);
    archive_write_disk_set_options(writer.get(), kExtractFlags);

    // The archive is read again from the start, so it is checked again: each entry must be the
    // one the survey measured.
    EntryRules rules;
    size_t index = 0;
    const QString changed = archivePath + QStringLiteral(" changed while it was unpacked");
    while (archive_entry* entry = nextEntry(reader.get(), archivePath)) {
        rules.check(entry);
        if (index >= survey.sizes.size() ||
            (archive_entry_size_is_set(entry) && archive_entry_size(entry) != survey.sizes[index])) {
            fail(changed);
        }
        archive_entry_set_perm(entry, archive_entry_perm(entry) & kModeMask);
        checkWrite(writer.get(), archive_write_header(writer.get(), entry),
                   QStringLiteral("cannot unpack ") + entryName(entry));
        writeData(reader.get(), writer.get(), entry, survey.sizes[index]);
        ++index;
    }
    if (index != survey.sizes.size()) {
        fail(changed);
    }
    checkWrite(writer.get(), archive_write_close(writer.get()), QStringLiteral("cannot finish unpacking"));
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
