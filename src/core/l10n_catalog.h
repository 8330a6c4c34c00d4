#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace brindle {

// A language that ships with the program: its code, display name and the asset path of its
// locale file ("assets/l10n/de.brl10n").
struct BuiltInLocale {
    QString code;
    QString name;
    QString asset;

    bool operator==(const BuiltInLocale&) const = default;
};

// The entries of a built-in catalogue document ({"locales": [{code, name, asset}, ...]}), in
// order. Entries without a code or an asset, and elements that are not objects, are skipped; a
// missing name is the code. A document that is not such an object gives no entries.
QList<BuiltInLocale> parseBuiltInCatalog(const QByteArray& json);

// The catalogue among the program's assets (assets/l10n/catalog.json).
QList<BuiltInLocale> loadBuiltInLocales();

} // namespace brindle
