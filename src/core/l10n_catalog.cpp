#include "l10n_catalog.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace brindle {

QList<BuiltInLocale> parseBuiltInCatalog(const QByteArray& json)
{
    QList<BuiltInLocale> locales;
    const QJsonValue entries = QJsonDocument::fromJson(json).object().value(QStringLiteral("locales"));
    for (const QJsonValue& entry : entries.toArray()) {
        if (!entry.isObject()) {
            continue;
        }
        const QJsonObject object = entry.toObject();
        const QString code = object.value(QStringLiteral("code")).toVariant().toString();
        const QString asset = object.value(QStringLiteral("asset")).toVariant().toString();
        if (code.isEmpty() || asset.isEmpty()) {
            continue;
        }
        const QJsonValue name = object.value(QStringLiteral("name"));
        locales.append({code, name.isUndefined() || name.isNull() ? code : name.toVariant().toString(), asset});
    }
    return locales;
}

QList<BuiltInLocale> loadBuiltInLocales()
{
    QFile catalog(QStringLiteral(":/assets/l10n/catalog.json"));
    return catalog.open(QIODevice::ReadOnly) ? parseBuiltInCatalog(catalog.readAll()) : QList<BuiltInLocale>();
}

} // namespace brindle
