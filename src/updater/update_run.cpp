#include "update_run.h"

#include "archive_unpack.h"
#include "browser_launch.h"
#include "folder_removal.h"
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

// rwxr-xr-x at most, as for everything unpacked.
constexpr QFileDevice::Permissions kFolderAccess =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

// A sibling of the target (same file system, so the swap is a rename), gone when the installation
// step ends, however it ends. Not left to QTemporaryDir: a release may hold read-only folders.
class StagingFolder {
public:
    explicit StagingFolder(const QString& target) : m_folder(target + QStringLiteral(".staging-XXXXXX"))
    {
        if (!m_folder.isValid()) {
            throw UpdateError("cannot create a staging folder beside " + target.toStdString() + ": " +
                              m_folder.errorString().toStdString());
        }
        m_folder.setAutoRemove(false);
    }
    ~StagingFolder() { removeTree(m_folder.path()); }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

// Unpacks the release and swaps it in once it is whole and holds the browser program; until the
// swap, the installation is untouched.
void installNewVersion(const UpdaterArguments& arguments, const InstallationSwap& swap)
{
    const StagingFolder staging(arguments.targetFolder);
    unpackArchive(arguments.archivePath, staging.path());
    const QString root = installationRoot(staging.path());
    const QFileInfo program(browserExecutable(root));
    if (!program.isFile() || !program.isExecutable()) {
        throw UpdateError("the release holds no browser program " + program.fileName().toStdString());
    }
    if (root == staging.path()) {
        // The staging folder is private to us (rwx------); as the installation it takes the old
        // one's access, but never lets others write.
        QFile::setPermissions(root, (QFileInfo(arguments.targetFolder).permissions() & kFolderAccess) |
                                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    swap.swapIn(root);
}

// Gives the new browser its chance; why it failed (with it stopped), or nothing when it is ready.
std::optional<QString> newBrowserFailure(const UpdaterArguments& arguments)
{
    const QString readyFile = freshReadyFilePath();
    const qint64 pid = startBrowser(arguments.targetFolder, browserProfileArguments(arguments) +
                                                                QStringList{QStringLiteral("--ready-file"), readyFile});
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
void restartBrowser(const QString& installation, const UpdaterArguments& arguments)
{
    if (startBrowser(installation, browserProfileArguments(arguments)) == 0) {
        announce(QStringLiteral("could not start the browser in ") + installation);
    }
}

} // namespace

void runUpdate(const UpdaterArguments& arguments)
{
    announce(QStringLiteral("waiting for process %1 to end").arg(arguments.browserPid));
    if (!waitForProcessEnd(arguments.browserPid, kBrowserExitLimit)) {
        throw UpdateError("process " + std::to_string(arguments.browserPid) + " did not end within " +
                          std::to_string(kBrowserExitLimit.count()) + " s; nothing was changed");
    }

    const InstallationSwap swap(arguments.targetFolder);
    try {
        announce(QStringLiteral("unpacking ") + arguments.archivePath);
        installNewVersion(arguments, swap);
    } catch (const std::exception& error) {
        restartBrowser(arguments.targetFolder, arguments);
        throw UpdateError(std::string(error.what()) + "; the installed version was kept");
    }

    announce(QStringLiteral("starting the new version"));
    const std::optional<QString> failure = newBrowserFailure(arguments);
    if (!failure) {
        announce(QStringLiteral("updated; the previous version stays in ") + swap.oldVersion());
        return;
    }
    try {
        swap.rollBack();
    } catch (const SwapError& error) {
        restartBrowser(swap.oldVersion(), arguments);
        throw UpdateError(failure->toStdString() + "; " + error.what());
    }
    restartBrowser(arguments.targetFolder, arguments);
    throw UpdateError(failure->toStdString() + "; the previous version was restored");
}

} // namespace brindle::updater
