#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

namespace brindle {

// A language that ships with the program: its code, display name and the asset path of its
// locale file ("assets/l10n/de.brl10n").
struct BuiltInLocale {
    QString code;
    QString name;
    QString asset;

    bool operator==(const BuiltInLocale&) const = default;
};

// A language the locale endpoint offers: its code, display name, and where its file is (an
// absolute address, or a path on the endpoint).
struct RemoteLocaleInfo {
    QString locale;
    QString name;
    QString url;

    bool operator==(const RemoteLocaleInfo&) const = default;
};

// The entries of a built-in catalogue document ({"locales": [{code, name, asset}, ...]}), in
// order. Entries without a code or an asset, and elements that are not objects, are skipped; a
// missing name is the code. A document that is not such an object gives no entries.
QList<BuiltInLocale> parseBuiltInCatalog(const QByteArray& json);

// The catalogue among the program's assets (assets/l10n/catalog.json).
QList<BuiltInLocale> loadBuiltInLocales();

// The entries of the endpoint's index ({"locales": [{locale, name, url}, ...]}), in order, with
// the same skipping rules: no locale or no url, or not an object.
QList<RemoteLocaleInfo> parseRemoteCatalog(const QByteArray& json);

} // namespace brindle
