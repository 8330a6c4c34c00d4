#pragma once

#include <QString>

namespace brindle {

inline constexpr const char* kHomeAddress = "about:home";

// Typed text (or an address from outside) to the address to load: the home page, the text as
// a complete address, "https://" + a bare host name, or a search through `searchTemplate`
// (every "{query}" replaced by the encoded text).
QString resolveNavigationInput(const QString& input, const QString& searchTemplate);

// The search for `query` through `searchTemplate` (every "{query}" replaced by the encoded text).
QString searchAddress(const QString& query, const QString& searchTemplate);
// The address as the browser stores and shows it: without the user name and password an address
// typed as "scheme://user:password@host/..." carries (the navigation itself keeps them). Text
// without user info comes back unchanged.
QString withoutUserInfo(const QString& address);

// Schemes the web view shows itself; anything else goes to another application.
bool isWebViewScheme(const QString& scheme);

// JavaScript's encodeURIComponent: UTF-8 bytes, everything but ASCII letters, digits and
// - _ . ! ~ * ' ( ) percent-encoded with upper-case hex.
QString encodeUriComponent(const QString& text);

} // namespace brindle
