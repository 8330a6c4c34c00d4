#include "process_wait.h"

#include <windows.h>

namespace brindle::updater {

bool waitForProcessEnd(qint64 pid, std::chrono::milliseconds limit)
{
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (process == nullptr) {
        // Any other failure (such as access denied) means the process is there but not ours.
        return GetLastError() == ERROR_INVALID_PARAMETER;
    }
    const DWORD outcome = WaitForSingleObject(process, DWORD(limit.count()));
    CloseHandle(process);
    return outcome == WAIT_OBJECT_0;
}

void killProcess(qint64 pid)
{
    const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
    if (process != nullptr) {
        TerminateProcess(process, 1);
        CloseHandle(process);
    }
}

} // namespace brindle::updater
