#pragma once

#include "cookie_set.h"
#include "page_media_item.h"

#include <QCoroTask>
#include <QList>
#include <QUrl>
#include <chrono>

namespace brindle {

// Linked pages fetched at the same time, and how long one may take before it is given up.
inline constexpr qsizetype kMaxDeepLinkFetches = 6;
inline constexpr std::chrono::milliseconds kDeepLinkFetchTimeout{12'000};

// Follows the deep links of `items` (the first 100), finds the best picture on each linked page
// and answers the pictures that are clearly larger than their on-page previews, highest score
// first. `pageUrl` is the page the user is on (sent as the referrer); `cookies` is a copy of the
// web engine's cookies, from which each request, redirects included, carries only those the
// engine itself would send to that address. A page that fails, answers an error status or takes
// longer than `fetchTimeout` contributes nothing.
QCoro::Task<QList<PageMediaItem>> collectDeepLinkImages(QList<PageMediaItem> items, QUrl pageUrl, CookieSet cookies,
                                                        std::chrono::milliseconds fetchTimeout = kDeepLinkFetchTimeout);

} // namespace brindle
