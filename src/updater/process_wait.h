#pragma once

#include <QtGlobal>

#include <chrono>

namespace brindle::updater {

// Waits until the process `pid` has ended, at most `limit`; true when it has (or never
// existed). A limit of zero only asks whether it has ended.
bool waitForProcessEnd(qint64 pid, std::chrono::milliseconds limit);

// Ends the process `pid` at once, without letting it clean up.
void killProcess(qint64 pid);

} // namespace brindle::updater
