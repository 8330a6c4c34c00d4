#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

namespace brindle {

// One list the service's filters/index.json offers.
struct FilterListOffer {
    QString id;
    QString title;
    QUrl url; // absolute

    bool operator==(const FilterListOffer&) const = default;
};

// Longest id and title the index may give; the id also names the list's cached copy.
inline constexpr int kFilterListIdMaxLength = 64;
inline constexpr int kFilterListTitleMaxLength = 120;

// Whether `id` may name a list: letters, digits, '-', '_' and '.', not starting with '.', at
// most kFilterListIdMaxLength long.
bool isUsableFilterListId(const QString& id);

// The entries of {"lists": [{"id", "title", "url"}, ...]}, in order. A `url` that does not begin
// with "http" is a path on the service; the address must be one ServiceEndpoint::isSecure
// accepts. Entries without a usable id or address, with an id met before, or that are not
// objects are left out; a missing title is the id. Anything that is not such a document
// (malformed, too deep, no "lists" array) gives no entries.
QList<FilterListOffer> parseFilterListIndex(const QByteArray& json, const QUrl& serviceBase);

} // namespace brindle
