#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

namespace brindle::updater {

// The browser executable inside an installation folder.
QString browserExecutable(const QString& installation);

// Starts the browser of `installation` on its own, so that it outlives the updater; its
// process id, or 0 when it could not be started.
qint64 startBrowser(const QString& installation, const QStringList& arguments = {});

enum class Readiness { Ready, Exited, TimedOut };

// Waits until the browser `pid` has written `readyFile`, has ended without writing it, or
// `limit` has passed.
Readiness waitUntilReady(qint64 pid, const QString& readyFile, std::chrono::milliseconds limit);

// A path in the temporary folder that nothing uses yet, for the browser's ready file.
QString freshReadyFilePath();

} // namespace brindle::updater
