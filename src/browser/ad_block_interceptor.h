#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace brindle {

// Applies AdBlock::contentBlockers() to every request of the profile it is attached to:
// requests to a blocked host or one of its subdomains never leave the engine.
//
// The rules' filters (".*host.*") are written for engines that match the whole address text;
// here they are applied to the request's host with label boundaries instead. Matching the
// whole text would also refuse pages that merely mention an ad host (a search for it, a link
// shortener's query) and hosts that only end with the same letters.
class AdBlockInterceptor : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT

public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

} // namespace brindle
