#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace brindle {

// One subscribed filter list as the filter_lists table keeps it.
struct FilterListRow {
    QString id;
    QString title;
    QString url;
    qint64 updateIntervalMs = 0;
    qint64 lastUpdated = 0; // 0: never fetched (or its cached copy was lost)
    int ruleCount = 0;
    QString textSha256;     // of the list text the cache holds; empty before the first fetch
    bool fromIndex = false; // named by the service's index rather than added by the user
};

// The filter lists and the sites the user lets show ads, in LocalDb's database. Every call
// throws what LocalDb throws.
namespace FilterListStore {

inline constexpr qint64 kDefaultUpdateIntervalMs = 4LL * 24 * 60 * 60 * 1000;

// The lists in the order they were added; removed ones left out.
QList<FilterListRow> list();
std::optional<FilterListRow> find(const QString& id);
// Adds the list, or brings back one of that id that the user removed. A list of the index that
// the user removed stays removed when the index names it again (`fromIndex`): only the user
// brings it back, by adding its address.
void add(const FilterListRow& row);
// Whether the table ever held this id, removed or not.
bool known(const QString& id);
void recordUpdate(const QString& id, qint64 lastUpdated, int ruleCount, const QString& textSha256);
void forgetUpdate(const QString& id);
// Index lists are kept as removed, so that the index does not add them again; the user's own go.
void remove(const QString& id);

QStringList allowedSites();
void setSiteAllowed(const QString& domain, bool allowed);

} // namespace FilterListStore

} // namespace brindle
