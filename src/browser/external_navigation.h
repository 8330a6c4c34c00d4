#pragma once

#include <QUrl>
#include <optional>

namespace brindle {

// What to do with a link the web view cannot show: an address to give to another application,
// a web address to load in the browser instead, or both. Every value the resolver gives has at
// least one of the two.
struct ExternalNavigation {
    std::optional<QUrl> appUri;
    std::optional<QUrl> fallbackUri; // always http or https

    bool operator==(const ExternalNavigation&) const = default;
};

// True only for a main-frame navigation to a well-formed scheme that the web view does not show
// and that is safe to offer to another application (not javascript, file or content).
bool shouldOfferExternalApp(const QUrl& address, bool isForMainFrame);

// Splits a non-web link into its app address and web fallback: intent and android-app links by
// their "#Intent;" extras, market links by their store page, any other scheme as it stands.
// None for web, local and script addresses and for links that yield nothing usable.
std::optional<ExternalNavigation> resolveExternalNavigation(const QUrl& address);

} // namespace brindle
