#pragma once

#include "providers/browser_tab.h"

#include <QString>
#include <optional>

namespace brindle {

// The window's title: the product name alone on the home panel, else the page title (or the
// tab's stored title, or the address's host) after it.
QString windowTitleFor(const std::optional<BrowserTab>& activeTab, bool showingHome,
                       const std::optional<QString>& pageTitle = std::nullopt);

} // namespace brindle
