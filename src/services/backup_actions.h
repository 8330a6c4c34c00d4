#pragma once

#include <QString>

namespace brindle {

// The two backup actions of the settings screens; the screens choose the file and report the
// outcome (toast or brief message). Both throw on failure.
namespace BackupActions {

// Writes the backup to the documents folder as brindlebrowser-export-<ms>.json; gives its path.
QString exportToDocuments();

// Restores favourites, settings and the block list from a backup file; the caller reloads the
// controllers that show them. Restored preferences apply from the next start.
void importFromFile(const QString& path);

} // namespace BackupActions
} // namespace brindle
