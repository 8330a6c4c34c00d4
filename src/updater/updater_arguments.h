#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <stdexcept>

namespace brindle::updater {

// What the browser hands over when it starts the updater:
//   --pid <browser process id> --zip <verified archive> --target <installation folder>
// the browser's own --profile <folder> when it was started with one, and, for tests, an optional
// --ready-timeout <ms>.
struct UpdaterArguments {
    qint64 browserPid = 0;
    QString archivePath;
    QString targetFolder;
    // Empty: the browser's default profile.
    QString profileFolder;
    std::chrono::milliseconds readyTimeout{30000};
};

// Thrown for arguments the updater cannot work with; the message names the argument.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the full argument list (program name first) and checks that the archive exists and
// the target is a folder. Paths come back absolute and clean.
UpdaterArguments parseUpdaterArguments(const QStringList& arguments);

// What every browser the updater starts is given besides its own arguments: the profile the
// browser that asked for the update was running on, so the user comes back to it.
QStringList browserProfileArguments(const UpdaterArguments& arguments);

} // namespace brindle::updater
