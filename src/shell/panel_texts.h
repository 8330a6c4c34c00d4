#pragma once

#include <QString>
#include <QUrl>

namespace brindle {

// The line a tab shows in the vertical rail: its title, or, while the page has not given a
// usable one, the home label for a home tab and the address for a page.
QString railTabTitle(const QString& title, const QString& url, bool isHome, const QString& homeLabel);

inline constexpr const char* kExternalAppPromptTitle = "Open another app?";

// The question asked before a link is handed to another application. It names the scheme, the
// one part of the address the user can judge, and warns that the whole address goes along.
QString externalAppPromptText(const QUrl& address);

} // namespace brindle
