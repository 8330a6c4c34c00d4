#pragma once

#include <QString>

#include <stdexcept>

namespace brindle::updater {

// Thrown when an archive cannot be read, holds an entry that would land outside the folder it is
// unpacked into, does not fit on the disk, or cannot be written whole.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Unpacks the archive (tar.gz or zip) into `destination`, an existing empty folder. Only files,
// folders and links that stay inside `destination` are accepted, hard links only to files of the
// archive itself; one entry that does not stops the unpacking before anything is written. So does
// too little free space for the whole release. Any entry that is not written whole (a full disk, a
// write error, fewer bytes than its header says) stops it too. Modes come from the archive but
// never give others write access, and do not depend on the umask; set-id bits are dropped.
void unpackArchive(const QString& archivePath, const QString& destination);

// The folder of the unpacked release: a release archive holds its files either at its root or
// in one single top-level folder.
QString installationRoot(const QString& unpacked);

} // namespace brindle::updater
