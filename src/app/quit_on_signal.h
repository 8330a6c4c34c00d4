#pragma once

namespace brindle {

// Ends the event loop normally on the termination signals of the platform (a session logging
// out, `kill`, Ctrl+C in a terminal), so that the database is closed and the single-instance
// socket is removed as on a normal exit. Call once, after the application object exists.
void quitOnTerminationSignals();

} // namespace brindle
