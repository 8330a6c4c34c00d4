#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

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

// How a page's request for a new window opens.
enum class NewWindowOpening {
    FrontTab,
    BackgroundTab,
    PopupRules, // decided by decidePopup
};

// A request the user started (a click on a link that opens a new window, a middle-click or
// Ctrl+click, the page menu's entries) opens a tab without a question: in the background where
// the user asked for that, else in front. Only a request without the user's gesture is a pop-up.
NewWindowOpening decideNewWindow(bool userInitiated, bool backgroundAsked);

// A page without a title of its own (none, or a blank one) gets its address as the engine's
// title, printed the engine's way: "http://", a user name and password and the slash after a
// bare host left out, escapes decoded ("127.0.0.1:8080", "127.0.0.1:8080/one?q=1"). The engine
// reports that stand-in while the page loads too.
bool isAddressStandInTitle(const QString& title, const QString& address);

// The title to keep for the page at `address` (for its tab, its history entry and the window)
// when the engine reports `engineTitle`: that text trimmed, or empty when it is blank or only the
// engine's stand-in, so that each place shows its own fall-back (the host, the address).
QString pageTitle(const QString& engineTitle, const QString& address);

// The address a finished load belongs to. When an address is set while another load is still
// starting, the engine reports the finish under the older address although the view already
// shows the newer one (`awaited`, the address set last, while its load has not ended).
QString finishedLoadAddress(const QString& reported, const QString& shown, const std::optional<QString>& awaited);

// The site of a web address as the ad blocker's allowed sites name it: the registrable domain of
// its host ("www.news.example.co.uk" -> "example.co.uk"); empty for other addresses.
QString siteOfAddress(const QUrl& address);

// Whether a request the ad blocker refused for a page of `firstParty` was made by the page
// showing `pageAddress`: both are web addresses of one site.
bool blockedRequestIsForPage(const QUrl& firstParty, const QUrl& pageAddress);

} // namespace brindle
