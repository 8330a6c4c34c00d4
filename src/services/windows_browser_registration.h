#pragma once

#include <QList>
#include <QString>

namespace brindle {

// What Windows needs to list Brindle among the web browsers it offers for http, https and
// HTML files: the StartMenuInternet client with its Capabilities, the RegisteredApplications
// entry that points at them, and the two program ids those name. All under the user's own
// HKEY_CURRENT_USER\Software, so no administrator rights are needed. Described here on every
// platform (so its shape is tested everywhere); only Windows writes it.
struct RegistryValue {
    QString key;  // below HKEY_CURRENT_USER\Software, with backslashes
    QString name; // empty for the key's default value
    QString value;
};

namespace windows_browser_registration {

inline constexpr const char* kClientName = "Brindle";
inline constexpr const char* kUrlProgId = "BrindleURL";
inline constexpr const char* kHtmlProgId = "BrindleHTML";

// The values for the program at `executable` (C:/.../brindle.exe or C:\...\brindle.exe).
QList<RegistryValue> entries(const QString& executable);

// Writes entries(executable) when the stored ones name another program or none (the first run,
// or an installation that moved). False when the registry could not be written. Windows only:
// elsewhere the installed desktop file does this job and nothing is written.
bool registerForCurrentUser(const QString& executable);

} // namespace windows_browser_registration
} // namespace brindle
