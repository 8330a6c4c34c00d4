#include "browser_launch.h"

#include "process_wait.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUuid>

#include <algorithm>

namespace brindle::updater {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(50);

} // namespace

QString browserExecutable(const QString& installation)
{
#ifdef Q_OS_WIN
    return QDir(installation).filePath(QStringLiteral("brindle.exe"));
#else
    return QDir(installation).filePath(QStringLiteral("brindle"));
#endif
}

qint64 startBrowser(const QString& installation, const QStringList& arguments)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(browserExecutable(installation), arguments, installation, &pid)) {
        return 0;
    }
    return pid;
}

Readiness waitUntilReady(qint64 pid, const QString& readyFile, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    for (;;) {
        // Asked before looking for the file: a browser that wrote it and then ended at once
        // was still ready.
        const bool ended = waitForProcessEnd(pid, std::chrono::milliseconds(0));
        if (QFileInfo::exists(readyFile)) {
            return Readiness::Ready;
        }
        if (ended) {
            return Readiness::Exited;
        }
        if (deadline.hasExpired()) {
            return Readiness::TimedOut;
        }
        waitForProcessEnd(
            pid, std::min<std::chrono::milliseconds>(
                     kPollInterval, std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration())));
    }
}

QString freshReadyFilePath()
{
    return QDir::temp().filePath(QStringLiteral("brindle-ready-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
}

} // namespace brindle::updater
