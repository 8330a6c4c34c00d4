#include "l10n_catalog.h"

#include "json_document.h"
#include "json_text.h"

#include <QFile>
#include <optional>

namespace brindle {

namespace {

// The objects of the "locales" array, each read as (code, name, where) with the keys given;
// entries without a code or a where are skipped, a missing name is the code.
template <typename Entry> QList<Entry> parseCatalog(const QByteArray& json, const char* codeKey, const char* whereKey)
{
    nlohmann::json root;
    try {
        root = parseOutsideJson(json);
    } catch (const JsonRejected&) {
        return {};
    }
    const auto list = root.is_object() ? root.find("locales") : root.end();
    if (list == root.end() || !list->is_array()) {
        return {};
    }
    // The member's text form; none when it is absent or null.
    const auto text = [](const nlohmann::json& object, const char* key) -> std::optional<QString> {
        const auto found = object.find(key);
        return found == object.end() || found->is_null() ? std::nullopt : std::optional(jsonTextForm(*found));
    };
    QList<Entry> entries;
    for (const nlohmann::json& element : *list) {
        if (!element.is_object()) {
            continue;
        }
        const QString code = text(element, codeKey).value_or(QString());
        const QString where = text(element, whereKey).value_or(QString());
        if (code.isEmpty() || where.isEmpty()) {
            continue;
        }
        entries.append({code, text(element, "name").value_or(code), where});
    }
    return entries;
}

} // namespace

QList<BuiltInLocale> parseBuiltInCatalog(const QByteArray& json)
{
    return parseCatalog<BuiltInLocale>(json, "code", "asset");
}

QList<RemoteLocaleInfo> parseRemoteCatalog(const QByteArray& json)
{
    return parseCatalog<RemoteLocaleInfo>(json, "locale", "url");
}

QList<BuiltInLocale> loadBuiltInLocales()
{
    QFile catalog(QStringLiteral(":/assets/l10n/catalog.json"));
    return catalog.open(QIODevice::ReadOnly) ? parseBuiltInCatalog(catalog.readAll()) : QList<BuiltInLocale>();
}

} // namespace brindle
