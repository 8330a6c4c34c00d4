#include "external_navigation.h"

#include "core/js_text.h"
#include "core/navigation_input.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrlQuery>
#include <algorithm>
#include <array>
#include <cctype>

namespace brindle {
namespace {

// Schemes that reach the local machine or run code: never handed to another application.
constexpr std::array kNeverOffered = {u"javascript", u"file", u"content"};
// ... nor, by the resolver, the schemes the web view shows itself without a network.
constexpr std::array kNeverHandedOff = {u"javascript", u"file", u"content", u"about", u"data", u"blob"};

constexpr QStringView kIntentMarker = u"#Intent;";
constexpr QStringView kIntentSlashes = u"intent://";
constexpr QStringView kIntentColon = u"intent:";
constexpr auto kPlayStoreDetails = "https://play.google.com/store/apps/details?id=";

template <std::size_t N> bool isOneOf(const QString& scheme, const std::array<const char16_t*, N>& schemes)
{
    return std::any_of(schemes.begin(), schemes.end(), [&](const char16_t* s) { return scheme == QStringView(s); });
}

bool hasSchemeSyntax(const QString& lowerScheme)
{
    static const QRegularExpression syntax(QStringLiteral("^[a-z][a-z0-9+.-]*\\z"));
    return syntax.match(lowerScheme).hasMatch();
}

bool isHttp(const QUrl& url)
{
    const QString scheme = asciiLower(url.scheme());
    return scheme == u"http" || scheme == u"https";
}

std::optional<QUrl> tryParse(const QString& text)
{
    const QUrl url(text);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

// Percent-decoding that fails, as a strict decoder does, on a '%' without two hex digits or on
// bytes that are not UTF-8.
std::optional<QString> percentDecodeStrict(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '%') {
            if (i + 2 >= bytes.size() || !isxdigit(uchar(bytes[i + 1])) || !isxdigit(uchar(bytes[i + 2]))) {
                return std::nullopt;
            }
            i += 2;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(QByteArray::fromPercentEncoding(bytes));
    if (utf8.hasError()) {
        return std::nullopt;
    }
    return decoded;
}

// The last value of a query parameter, form-decoded ('+' is a space).
std::optional<QString> queryParameter(const QUrl& url, const QString& key)
{
    const QStringList values = QUrlQuery(url).allQueryItemValues(key, QUrl::FullyEncoded);
    if (values.isEmpty()) {
        return std::nullopt;
    }
    QString value = values.last();
    value.replace(u'+', u' ');
    return QUrl::fromPercentEncoding(value.toUtf8());
}

std::optional<QUrl> playStoreUrl(const std::optional<QString>& packageName)
{
    if (!packageName) {
        return std::nullopt;
    }
    const QString name = packageName->trimmed();
    if (name.isEmpty()) {
        return std::nullopt;
    }
    // Query-component encoding: a space is '+'.
    return tryParse(QLatin1String(kPlayStoreDetails) +
                    encodeUriComponent(name).replace(QLatin1String("%20"), QLatin1String("+")));
}

std::optional<QUrl> tryParseHttp(const std::optional<QString>& text)
{
    if (!text || text->isEmpty()) {
        return std::nullopt;
    }
    const std::optional<QUrl> url = tryParse(percentDecodeStrict(*text).value_or(*text));
    return url && isHttp(*url) ? url : std::nullopt;
}

using IntentExtras = QHash<QString, QString>;

IntentExtras intentExtras(QStringView text)
{
    IntentExtras extras;
    for (const QStringView piece : text.split(u';')) {
        if (piece.isEmpty() || piece == u"end") {
            continue;
        }
        const qsizetype equals = piece.indexOf(u'=');
        if (equals >= 1) {
            extras.insert(piece.left(equals).toString(), piece.sliced(equals + 1).toString());
        }
    }
    return extras;
}

std::optional<QString> extra(const IntentExtras& extras, const QString& key)
{
    const auto found = extras.constFind(key);
    return found == extras.constEnd() ? std::nullopt : std::optional(*found);
}

// The app address an intent link stands for: its own scheme entry in place of "intent".
std::optional<QUrl> intentTarget(QStringView base, const std::optional<QString>& schemeEntry)
{
    if (!schemeEntry) {
        return std::nullopt;
    }
    const QString scheme = asciiLower(schemeEntry->trimmed());
    // The link must not smuggle in a scheme that the resolver itself never hands off (a local
    // file opened by its default application, script): such an entry gives no target.
    if (scheme.isEmpty() || !hasSchemeSyntax(scheme) || isOneOf(scheme, kNeverHandedOff)) {
        return std::nullopt;
    }
    const QString lowerBase = asciiLower(base.toString());
    QStringView rest;
    QString separator;
    if (lowerBase.startsWith(kIntentSlashes)) {
        rest = base.sliced(kIntentSlashes.size());
        separator = QStringLiteral("://");
    } else if (lowerBase.startsWith(kIntentColon)) {
        rest = base.sliced(kIntentColon.size());
        separator = QStringLiteral(":");
    }
    if (rest.isEmpty()) {
        return std::nullopt;
    }
    return tryParse(scheme + separator + rest.toString());
}

std::optional<ExternalNavigation> resolveIntentUrl(const QString& text)
{
    const qsizetype marker = text.indexOf(kIntentMarker);
    const QStringView base = marker < 0 ? QStringView(text) : QStringView(text).left(marker);
    const IntentExtras extras =
        marker < 0 ? IntentExtras() : intentExtras(QStringView(text).sliced(marker + kIntentMarker.size()));

    const std::optional<QUrl> target = intentTarget(base, extra(extras, QStringLiteral("scheme")));
    std::optional<QUrl> fallback = tryParseHttp(extra(extras, QStringLiteral("S.browser_fallback_url")));
    if (!target) {
        if (!fallback) {
            fallback = playStoreUrl(extra(extras, QStringLiteral("package")));
        }
        return fallback ? std::optional(ExternalNavigation{std::nullopt, fallback}) : std::nullopt;
    }
    if (!fallback && isHttp(*target)) {
        fallback = target;
    }
    return ExternalNavigation{target, fallback};
}

ExternalNavigation resolveMarketUrl(const QUrl& address)
{
    return ExternalNavigation{address, playStoreUrl(queryParameter(address, QStringLiteral("id")))};
}

} // namespace

bool shouldOfferExternalApp(const QUrl& address, bool isForMainFrame)
{
    const QString scheme = asciiLower(address.scheme());
    return isForMainFrame && hasSchemeSyntax(scheme) && !isWebViewScheme(scheme) && !isOneOf(scheme, kNeverOffered);
}

std::optional<ExternalNavigation> resolveExternalNavigation(const QUrl& address)
{
    if (!address.isValid()) {
        return std::nullopt;
    }
    const QString scheme = asciiLower(address.scheme());
    if (scheme.isEmpty() || scheme == u"http" || scheme == u"https" || !hasSchemeSyntax(scheme) ||
        isOneOf(scheme, kNeverHandedOff)) {
        return std::nullopt;
    }
    if (scheme == u"intent" || scheme == u"android-app") {
        return resolveIntentUrl(address.toString(QUrl::FullyEncoded));
    }
    if (scheme == u"market") {
        return resolveMarketUrl(address);
    }
    return ExternalNavigation{address, std::nullopt};
}

} // namespace brindle
