#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace brindle {

// Whether a host is on the pop-up block list (a database lookup in the browser).
using BlacklistLookup = std::function<bool(const QString& lowerCaseHost)>;

enum class NavigationVerdict {
    Allow,
    Cancel,
    HandOff, // cancel, and offer the address to another application
};

// The page host's answer to every navigation the web view asks about: block-listed hosts are
// refused in every frame, ad addresses in sub-frames, non-web schemes are offered to another
// app from the main frame and silently refused elsewhere.
NavigationVerdict decideNavigation(const QUrl& address, bool isMainFrame, bool adBlock,
                                   const BlacklistLookup& isBlacklisted);

struct PopupVerdict {
    enum Kind {
        Drop,
        OpenTab,
        Ask, // ask the user: allow once, block the site, or nothing
    } kind = Drop;
    QString host; // lower case; empty when the address has none
    bool operator==(const PopupVerdict&) const = default;
};

// The answer to a window a page wants to open, for a web address (non-web addresses go through
// the hand-off first and arrive here as their web fallback). The web view never creates the
// window itself.
PopupVerdict decidePopup(const QString& addressText, bool adBlock, bool popupBlock,
                         const BlacklistLookup& isBlacklisted);

} // namespace brindle
