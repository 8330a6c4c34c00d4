#include "update_run.h"

#include "archive_unpack.h"
#include "browser_launch.h"
#include "installation_swap.h"
#include "process_wait.h"
#include "updater_arguments.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace brindle::updater {
namespace {

// The browser quits about 200 ms after starting the updater; a minute also covers a slow
// machine writing its session on the way out.
constexpr auto kBrowserExitLimit = std::chrono::seconds(60);

// A browser killed for not becoming ready must be gone before its folder is renamed (Windows
// keeps the files of a running program locked).
constexpr auto kKilledExitLimit = std::chrono::seconds(10);

// Unpacks into a sibling of the target (same file system, so the swap is a rename) and swaps it
// in. The staging folder goes when this returns, however it returns.
void installNewVersion(const UpdaterArguments& arguments, const InstallationSwap& swap)
{
    QTemporaryDir staging(arguments.targetFolder + QStringLiteral(".staging-XXXXXX"));
    if (!staging.isValid()) {
        throw UpdateError("cannot create a staging folder beside " + arguments.targetFolder.toStdString() + ": "
                          + staging.errorString().toStdString());
    }
    unpackArchive(arguments.archivePath, staging.path());
    const QString root = installationRoot(staging.path());
    if (root == staging.path()) {
        // The staging folder is private to us (0700); as the installation it takes the old one's access.
        QFile::setPermissions(root, QFileInfo(arguments.targetFolder).permissions());
    }
    swap.swapIn(root);
}

// Gives the new browser its chance; why it failed (with it stopped), or nothing when it is ready.
std::optional<QString> newBrowserFailure(const UpdaterArguments& arguments)
{
    const QString readyFile = freshReadyFilePath();
    const qint64 pid = startBrowser(arguments.targetFolder, {QStringLiteral("--ready-file"), readyFile});
    if (pid == 0) {
        return QStringLiteral("the new version could not be started");
    }
    const Readiness readiness = waitUntilReady(pid, readyFile, arguments.readyTimeout);
    QFile::remove(readyFile);
    if (readiness == Readiness::Ready) {
        return std::nullopt;
    }
    if (readiness == Readiness::Exited) {
        return QStringLiteral("the new version ended before it was ready");
    }
    killProcess(pid);
    waitForProcessEnd(pid, kKilledExitLimit);
    return QStringLiteral("the new version was not ready within %1 ms").arg(arguments.readyTimeout.count());
}

// The updater runs detached, so this is only seen when it is started by hand or in tests.
void announce(const QString& line)
{
    std::printf("brindlebrowser_updater: %s\n", qPrintable(line));
    std::fflush(stdout);
}

// The browser that started the update has quit; whatever happened, the user gets one back.
void restartBrowser(const QString& installation)
{
    if (startBrowser(installation) == 0) {
        announce(QStringLiteral("could not start the browser in ") + installation);
    }
}

} // namespace

void runUpdate(const UpdaterArguments& arguments)
{
    announce(QStringLiteral("waiting for process %1 to end").arg(arguments.browserPid));
    if (!waitForProcessEnd(arguments.browserPid, kBrowserExitLimit)) {
        throw UpdateError("process " + std::to_string(arguments.browserPid) + " did not end within "
                          + std::to_string(kBrowserExitLimit.count()) + " s; nothing was changed");
    }

    const InstallationSwap swap(arguments.targetFolder);
    try {
        announce(QStringLiteral("unpacking ") + arguments.archivePath);
        installNewVersion(arguments, swap);
    } catch (const std::exception& error) {
        restartBrowser(arguments.targetFolder);
        throw UpdateError(std::string(error.what()) + "; the installed version was kept");
    }

    announce(QStringLiteral("starting the new version"));
    const std::optional<QString> failure = newBrowserFailure(arguments);
    if (!failure) {
        // A leftover .previous only costs space until the next update replaces it.
        if (!swap.dropPrevious()) {
            announce(QStringLiteral("could not remove the previous version"));
        }
        announce(QStringLiteral("updated"));
        return;
    }
    try {
        swap.rollBack();
    } catch (const SwapError& error) {
        throw UpdateError(failure->toStdString() + "; " + error.what());
    }
    restartBrowser(arguments.targetFolder);
    throw UpdateError(failure->toStdString() + "; the previous version was restored");
}

} // namespace brindle::updater
