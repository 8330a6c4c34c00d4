#pragma once

#include <QString>

namespace brindle::updater {

// Removes the folder `path` with everything in it, giving each folder inside back its owner's
// write access first: a release may ship read-only folders, whose contents could otherwise not be
// deleted. Best effort: false, with the reason on standard error, when something stays behind.
// A path that does not exist counts as removed.
bool removeTree(const QString& path);

} // namespace brindle::updater
