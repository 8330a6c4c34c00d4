#pragma once

#include <QtGlobal>

namespace brindle {

// Ends another process of this user at once (SIGKILL; TerminateProcess on Windows). Used to stop
// a page's renderer that a script keeps busy for ever. False when there is no such process or
// the system refused.
bool terminateProcess(qint64 pid);

} // namespace brindle
