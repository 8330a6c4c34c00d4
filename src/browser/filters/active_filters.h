#pragma once

#include "browser/filters/compiled_filters.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>

namespace brindle {

// The filter lists in force and the sites the user lets show ads, as one value that the request
// interceptor reads on the engine's IO thread while the event loop replaces it. Readers copy the
// pointers under a short lock and match without it; the compiled lists are immutable.
class ActiveFilters : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // From the event loop. An empty set of lists counts as none.
    void setLists(std::shared_ptr<const CompiledFilters> lists);
    void setAllowedSites(const QStringList& registrableDomains);

    bool hasLists() const;
    // Whether the site of `pageUrl` (its registrable domain) may show ads.
    bool isAllowedSite(const QUrl& pageUrl) const;

    // The lists' verdict on one request made by the page at `pageUrl` (empty for a top-level
    // navigation, which is judged as its own page). No lists, or a page on an allowed site: no
    // match. Any thread.
    FilterVerdict match(const QUrl& url, const QUrl& pageUrl, FilterResourceType type) const;
    // The lists' element-hiding style sheet for the page; empty when none applies.
    QString cosmeticStyleSheet(const QUrl& pageUrl) const;

signals:
    // hasLists() or the allowed sites changed.
    void changed();

private:
    using SiteSet = std::unordered_set<std::string>;
    struct Snapshot {
        std::shared_ptr<const CompiledFilters> lists;
        std::shared_ptr<const SiteSet> allowedSites;
    };

    Snapshot snapshot() const;
    static bool allowedIn(const Snapshot& state, const QUrl& pageUrl);

    mutable std::mutex m_mutex;
    Snapshot m_state;
};

} // namespace brindle
