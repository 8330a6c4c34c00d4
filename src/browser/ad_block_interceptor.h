#pragma once

#include "browser/filters/filter_request.h"

#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace brindle {

class ActiveFilters;

// Applies AdBlock::contentBlockers() to every request of the profile it is attached to:
// requests to a blocked host or one of its subdomains never leave the engine. With filter lists
// in force, a request that they block is refused as well.
//
// The rules' filters (".*host.*") are written for engines that match the whole address text;
// here they are applied to the request's host with label boundaries instead. Matching the
// whole text would also refuse pages that merely mention an ad host (a search for it, a link
// shortener's query) and hosts that only end with the same letters.
class AdBlockInterceptor : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT

public:
    // `lists` (may be null: the fixed rules alone) must outlive the interceptor; it is read on
    // the engine's IO thread.
    explicit AdBlockInterceptor(const ActiveFilters* lists = nullptr, QObject* parent = nullptr);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

signals:
    // A page's resource was refused; `firstParty` is the site of the page it was for. A page
    // itself (a top-level navigation) is not counted: it shows the engine's error instead.
    void resourceBlocked(const QUrl& firstParty);

private:
    const ActiveFilters* m_lists;
};

// What the lists call the engine's kind of request.
FilterResourceType filterResourceType(QWebEngineUrlRequestInfo::ResourceType type);

} // namespace brindle
