#include "l10n_bundle.h"

#include "errors.h"
#include "js_text.h"
#include "json_document.h"
#include "plural_rules.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <nlohmann/json.hpp>

namespace brindle {
namespace {

using Json = nlohmann::ordered_json;

// Matched against asciiLower(text), so both patterns are case-insensitive the way the locale
// format has always defined them: ASCII letters only.
bool isForbiddenKey(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("[\\x{00}-\\x{1f}]|__proto__|prototype|constructor"));
    return pattern.match(asciiLower(text)).hasMatch();
}

bool isUnsafeValue(const QString& text)
{
    static const QString space = QString::fromLatin1(kJsWhitespaceClass);
    static const QRegularExpression pattern(
        QStringLiteral("\\A[%1]*javascript:|\\A[%1]*data:text/html|on[A-Za-z0-9_]+[%1]*=").arg(space));
    return pattern.match(asciiLower(text)).hasMatch();
}

QString withCount(QString form, qint64 count) { return form.replace(QLatin1String("%1"), QString::number(count)); }

QString fromJson(const std::string& utf8) { return QString::fromStdString(utf8); }

QString jsonText(const Json& value)
{
    return value.is_string() ? fromJson(value.get<std::string>()) : fromJson(value.dump());
}

Json parseJson(const QByteArray& bytes, const QString& sourceSuffix)
{
    auto fail = [&](const QString& reason) {
        return FormatError(QStringLiteral("Invalid JSON locale") + sourceSuffix + QStringLiteral(": ") + reason);
    };
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    if (decoder.hasError()) {
        throw fail(QStringLiteral("Malformed UTF-8 data"));
    }
    try {
        return parseOutsideJson<Json>(bytes, {.maxBytes = L10nBundle::kMaxFileBytes});
    } catch (const JsonRejected& error) {
        throw fail(error.message());
    }
}

} // namespace

L10nBundle::L10nBundle(QString locale, QString name, QHash<QString, QString> strings)
    : m_locale(std::move(locale)), m_name(std::move(name)), m_strings(std::move(strings))
{
}

QString L10nBundle::t(const QString& key) const { return m_strings.value(key, key); }

QString L10nBundle::t(const QString& key, const QString& fallback) const { return m_strings.value(key, fallback); }

std::optional<QString> L10nBundle::pluralForm(const QString& key, qint64 count) const
{
    const QString prefix = key + u'.';
    for (const QString& category : {pluralCategory(m_locale, count), QStringLiteral("other")}) {
        if (const auto form = m_strings.constFind(prefix + category); form != m_strings.cend()) {
            return withCount(*form, count);
        }
    }
    return std::nullopt;
}

QString L10nBundle::plural(const QString& key, qint64 count) const { return pluralForm(key, count).value_or(key); }

QString L10nBundle::plural(const QString& key, qint64 count, const QString& englishOne,
                           const QString& englishOther) const
{
    if (std::optional<QString> form = pluralForm(key, count)) {
        return *form;
    }
    return withCount(pluralCategory(QStringLiteral("en"), count) == QLatin1String("one") ? englishOne : englishOther,
                     count);
}

QString L10nBundle::tooLargeMessage(const QString& source)
{
    return QStringLiteral("Locale file too large (") + source + QStringLiteral(")");
}

L10nBundle L10nBundle::parseBytes(const QByteArray& bytes, const QString& source)
{
    const QString sourceSuffix = QStringLiteral(" (") + source + QStringLiteral(")");
    if (bytes.size() > kMaxFileBytes) {
        throw FormatError(tooLargeMessage(source));
    }
    const Json root = parseJson(bytes, sourceSuffix);
    if (!root.is_object()) {
        throw FormatError(QStringLiteral("Locale root must be an object") + sourceSuffix);
    }

    if (const auto format = root.find("format"); format != root.end() && !format->is_null()) {
        if (!format->is_string() || format->get<std::string>() != kFormatMarker) {
            throw FormatError(QStringLiteral("Unsupported locale format: ") + jsonText(*format));
        }
    }

    const auto localeValue = root.find("locale");
    if (localeValue == root.end() || !localeValue->is_string()) {
        throw FormatError(QStringLiteral("Missing/invalid locale code"));
    }
    const QString locale = fromJson(localeValue->get<std::string>());
    if (locale.isEmpty() || locale.size() > kMaxLocaleLength) {
        throw FormatError(QStringLiteral("Missing/invalid locale code"));
    }
    if (isForbiddenKey(locale)) {
        throw FormatError(QStringLiteral("Invalid locale code"));
    }

    const auto nameValue = root.find("name");
    const QString name =
        nameValue != root.end() && nameValue->is_string() ? fromJson(nameValue->get<std::string>()) : locale;

    const auto stringsValue = root.find("strings");
    if (stringsValue == root.end() || !stringsValue->is_object()) {
        throw FormatError(QStringLiteral("Missing strings map"));
    }

    QHash<QString, QString> strings;
    strings.reserve(static_cast<qsizetype>(stringsValue->size()));
    for (const auto& [rawKey, rawValue] : stringsValue->items()) {
        // JSON object keys are always strings; only the value can be of another kind.
        if (!rawValue.is_string()) {
            throw FormatError(QStringLiteral("Locale values must be strings only"));
        }
        const QString key = fromJson(rawKey);
        const QString value = fromJson(rawValue.get<std::string>());
        if (isForbiddenKey(key) || key.size() > kMaxKeyLength) {
            throw FormatError(QStringLiteral("Invalid string key: ") + key);
        }
        if (value.size() > kMaxValueLength) {
            throw FormatError(QStringLiteral("String too long for key ") + key);
        }
        if (isUnsafeValue(value)) {
            throw FormatError(QStringLiteral("Rejected suspicious locale value for ") + key);
        }
        strings.insert(key, value);
    }
    return L10nBundle(locale, name, std::move(strings));
}

L10nBundle L10nBundle::loadAsset(const QString& assetPath)
{
    const QString resourcePath = assetPath.startsWith(u':') ? assetPath : QStringLiteral(":/") + assetPath;
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FormatError(QStringLiteral("Missing locale asset ") + assetPath);
    }
    return parseBytes(file.readAll(), assetPath);
}

} // namespace brindle
