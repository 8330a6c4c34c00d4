#pragma once

#include <QString>

#include <stdexcept>

namespace brindle::updater {

// Thrown when an archive cannot be read or holds an entry that would land outside the folder
// it is unpacked into.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Unpacks the archive (tar.gz or zip) into `destination`, an existing empty folder. Only
// files, folders and links that stay inside `destination` are accepted; one entry that does not
// stops the whole unpacking. Executable bits survive, set-id bits do not.
void unpackArchive(const QString& archivePath, const QString& destination);

// The folder of the unpacked release: a release archive holds its files either at its root or
// in one single top-level folder.
QString installationRoot(const QString& unpacked);

} // namespace brindle::updater
