#include "l10n_catalog.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace brindle {

namespace {

// The objects of the "locales" array, each read as (code, name, where) with the keys given;
// entries without a code or a where are skipped, a missing name is the code.
template <typename Entry>
QList<Entry> parseCatalog(const QByteArray& json, const QString& codeKey, const QString& whereKey)
{
    QList<Entry> entries;
    const QJsonValue list = QJsonDocument::fromJson(json).object().value(QStringLiteral("locales"));
    for (const QJsonValue& element : list.toArray()) {
        if (!element.isObject()) {
            continue;
        }
        const QJsonObject object = element.toObject();
        const QString code = object.value(codeKey).toVariant().toString();
        const QString where = object.value(whereKey).toVariant().toString();
        if (code.isEmpty() || where.isEmpty()) {
            continue;
        }
        const QJsonValue name = object.value(QStringLiteral("name"));
        entries.append({code, name.isUndefined() || name.isNull() ? code : name.toVariant().toString(), where});
    }
    return entries;
}

} // namespace

QList<BuiltInLocale> parseBuiltInCatalog(const QByteArray& json)
{
    return parseCatalog<BuiltInLocale>(json, QStringLiteral("code"), QStringLiteral("asset"));
}

QList<RemoteLocaleInfo> parseRemoteCatalog(const QByteArray& json)
{
    return parseCatalog<RemoteLocaleInfo>(json, QStringLiteral("locale"), QStringLiteral("url"));
}

QList<BuiltInLocale> loadBuiltInLocales()
{
    QFile catalog(QStringLiteral(":/assets/l10n/catalog.json"));
    return catalog.open(QIODevice::ReadOnly) ? parseBuiltInCatalog(catalog.readAll()) : QList<BuiltInLocale>();
}

} // namespace brindle
