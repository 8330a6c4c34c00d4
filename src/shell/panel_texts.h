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

// The text key of the brief message shown instead of a media screen (the picker or the quick
// image panel) when there is nothing to search: the home panel offers no page, and a tab without
// a page has no media. Empty when the screen may open.
QString mediaScreenRefusal(bool showHome, bool hasPage);

} // namespace brindle
