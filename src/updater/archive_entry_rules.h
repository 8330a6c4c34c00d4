#pragma once

#include <QSet>
#include <QString>

struct archive_entry;

namespace brindle::updater {

// Decides, entry by entry in archive order, whether an archive entry may be unpacked: files,
// folders and links that stay inside the folder being unpacked into. Throws ArchiveError, naming
// the entry, for one that may not.
class EntryRules {
public:
    void check(archive_entry* entry);

private:
    // The regular files met so far, by their normalised names: a hard link may only point to one
    // of them, so that it can neither reach a file outside nor one the archive does not bring.
    QSet<QString> m_files;
};

} // namespace brindle::updater
