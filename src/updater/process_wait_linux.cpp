#include "process_wait.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <thread>

namespace brindle::updater {
namespace {

// Short enough that the swap starts right after the browser is gone, long enough to cost nothing.
constexpr auto kPollInterval = std::chrono::milliseconds(50);

// A process that has ended but that its parent has not collected yet still answers kill(). The
// processes we watch are not our children, and where their new parent never collects them (init
// replacements in containers) they would stay such zombies for ever, so /proc tells them apart.
bool isZombie(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    // "pid (command) state ...": the command may itself hold spaces and parentheses.
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end >= 0 && end + 2 < line.size() && (line[end + 2] == 'Z' || line[end + 2] == 'X');
}

bool hasEnded(qint64 pid)
{
    if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH) {
        return true;
    }
    return isZombie(pid);
}

} // namespace

bool waitForProcessEnd(qint64 pid, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!hasEnded(pid)) {
        if (deadline.hasExpired()) {
            return false;
        }
        std::this_thread::sleep_for(
            std::min<std::chrono::nanoseconds>(kPollInterval, deadline.remainingTimeAsDuration()));
    }
    return true;
}

void killProcess(qint64 pid) { ::kill(pid_t(pid), SIGKILL); }

} // namespace brindle::updater
