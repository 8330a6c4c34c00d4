#pragma once

#include <QWebEngineScript>

namespace brindle {

class ActiveFilters;
class BoolSettingController;
class PageHostBridge;

// The filter lists' element hiding: a document-start script of the main frame (isolated world)
// asks the host for the page's style sheet, which the lists compute per site, and inserts it.
namespace FilterCosmetics {

QWebEngineScript documentStartScript();

// Answers the script's brindleBrowserCosmeticSheet calls with {css}: the lists' sheet for the
// page, nothing while ad blocking is off or the site may show ads. Both objects outlive `bridge`.
void addHandler(PageHostBridge& bridge, const ActiveFilters& lists, const BoolSettingController& adBlock);

} // namespace FilterCosmetics

} // namespace brindle
