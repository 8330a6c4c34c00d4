#pragma once

#include <QString>

namespace brindle {

enum class KnownFolder { pictures, downloads };

// The user's own folder of that kind as the system names it (the shell's known folders on
// Windows, the XDG user folders elsewhere), whether or not it exists yet. Empty when the system
// knows none, so that callers can fall back to another folder.
QString knownFolderPath(KnownFolder folder);

} // namespace brindle
