#pragma once

#include <QWebEngineScript>

namespace brindle::AdBlock {

// The ad-block page script for injection at document start, main frame only. It runs in the
// page's own world because it has to replace the page's window.open and Notification globals.
QWebEngineScript documentStartScript();

// The same script's source, for running it again in a loaded document (it guards itself, so a
// second run in one document does nothing).
QString pageScriptSource();

} // namespace brindle::AdBlock
