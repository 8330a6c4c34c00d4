// Resolving hand-off links from arbitrary text: no crash, no undefined behaviour, and every
// answer keeps the resolver's promises.
#include "browser/external_navigation.h"
#include "fuzz_support.h"

#include <QUrl>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

// The first byte picks a start, so most inputs reach the intent and market parsers.
constexpr std::array kPrefixes = {
    "", "intent://", "intent:", "intent://x/#Intent;", "market://details?id=", "android-app://"};

bool isOneOf(const QString& scheme, std::initializer_list<const char*> schemes)
{
    return std::any_of(schemes.begin(), schemes.end(), [&](const char* s) { return scheme == QLatin1String(s); });
}

using brindle::fuzz::require;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const QString text = QLatin1String(kPrefixes[data[0] % kPrefixes.size()]) +
                         QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QUrl address(text);

    if (const auto navigation = brindle::resolveExternalNavigation(address)) {
        require(navigation->appUri || navigation->fallbackUri);
        if (navigation->fallbackUri) {
            require(navigation->fallbackUri->isValid());
            require(isOneOf(navigation->fallbackUri->scheme().toLower(), {"http", "https"}));
        }
        if (navigation->appUri) {
            require(navigation->appUri->isValid());
            require(!isOneOf(navigation->appUri->scheme().toLower(),
                             {"", "javascript", "file", "content", "about", "data", "blob"}));
        }
    }
    if (brindle::shouldOfferExternalApp(address, true)) {
        require(!isOneOf(address.scheme().toLower(),
                         {"", "javascript", "file", "content", "http", "https", "about", "data", "blob"}));
    }
    require(!brindle::shouldOfferExternalApp(address, false));
    return 0;
}
