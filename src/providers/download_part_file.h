#pragma once

#include <QFile>
#include <QString>

namespace brindle {

// A file being downloaded is written as "<name>.part" beside its final name and takes that name
// only once it is complete, so a file of the final name is always whole.
namespace part_files {

QString suffix();
QString partPathOf(const QString& target);
// The web engine writes its transfer to "<its target>.download" and renames it when complete, so
// while the engine carries a download its file is "<name>.part.download". File names leave room
// for the longer of the two.
QString longestSuffix();

// Removes whatever of a download's part file exists, in either form.
void removeParts(const QString& target);

// Gives the complete file at `partPath` the name `target`, replacing any file of that name.
// Throws FileError.
void moveIntoPlace(const QString& partPath, const QString& target);

// Removes every part file of `folder`, in either form: what a killed run left. Only for when nothing writes
// there yet.
void removeStale(const QString& folder);

} // namespace part_files

// "<target>.part", opened for writing; it becomes `target` at commit() and is removed when it is
// dropped uncommitted, so a failed or cancelled save leaves nothing behind.
class PartFile {
public:
    // Throws FileError when the file cannot be created.
    explicit PartFile(const QString& target);
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    // Unbuffered: what is written goes straight to the file, none of it piles up in this process.
    QFile& file() { return m_file; }
    // Makes the file durable on the disk, closes it and moves it to its name. Throws FileError.
    void commit();

private:
    QString m_target;
    QFile m_file;
    bool m_committed = false;
};

} // namespace brindle
