#include "ad_block_interceptor.h"

#include "ad_block.h"
#include "browser/filters/active_filters.h"

namespace brindle {

AdBlockInterceptor::AdBlockInterceptor(const ActiveFilters* lists, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent), m_lists(lists)
{
}

FilterResourceType filterResourceType(QWebEngineUrlRequestInfo::ResourceType type)
{
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeNavigationPreloadMainFrame:
        return FilterResourceType::Document;
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeNavigationPreloadSubFrame:
        return FilterResourceType::Subdocument;
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
        return FilterResourceType::Stylesheet;
    case QWebEngineUrlRequestInfo::ResourceTypeScript:
        return FilterResourceType::Script;
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
    case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
        return FilterResourceType::Image;
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
        return FilterResourceType::Font;
    case QWebEngineUrlRequestInfo::ResourceTypeObject:
    case QWebEngineUrlRequestInfo::ResourceTypePluginResource:
        return FilterResourceType::Object;
    case QWebEngineUrlRequestInfo::ResourceTypeMedia:
        return FilterResourceType::Media;
    case QWebEngineUrlRequestInfo::ResourceTypeXhr:
        return FilterResourceType::XmlHttpRequest;
    case QWebEngineUrlRequestInfo::ResourceTypePing:
    case QWebEngineUrlRequestInfo::ResourceTypeCspReport:
        return FilterResourceType::Ping;
    case QWebEngineUrlRequestInfo::ResourceTypeWebSocket:
        return FilterResourceType::WebSocket;
    default:
        return FilterResourceType::Other;
    }
}

void AdBlockInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    const FilterResourceType type = filterResourceType(info.resourceType());
    const auto refuse = [&] {
        info.block(true);
        if (type != FilterResourceType::Document) {
            emit resourceBlocked(info.firstPartyUrl());
        }
    };
    if (AdBlock::isBlockedHost(info.requestUrl().host())) {
        refuse();
        return;
    }
    if (!m_lists) {
        return;
    }
    // A top-level page is its own first party, which the lists write as no page at all.
    const QUrl page = type == FilterResourceType::Document ? QUrl() : info.firstPartyUrl();
    if (m_lists->match(info.requestUrl(), page, type).blocked()) {
        refuse();
    }
}

} // namespace brindle
