#pragma once

#include "deep_link_pick.h"
#include "page_media_item.h"

#include <QHash>
#include <QList>

namespace brindle {

// Linked pages fetched per picker; a gallery page rarely has more worth following.
inline constexpr qsizetype kMaxDeepLinkItems = 100;

// The items that carry a deep link, in list order, at most kMaxDeepLinkItems of them.
QList<PageMediaItem> deepLinkItems(const QList<PageMediaItem>& items);

// Whether a linked page's best picture is worth offering instead of the on-page item: clearly
// larger than what the page shows, and not the very picture (or its preview) already on it.
bool acceptsDeepLinkPick(const PageMediaItem& item, const DeepLinkImagePick& pick);

// The "linked" list: one item per accepted pick (keyed by the on-page item's url), each picture
// only once (the first item in list order keeps it), sorted by score, highest first.
QList<PageMediaItem> buildDeepLinkAnswer(const QList<PageMediaItem>& deepItems,
                                         const QHash<QString, DeepLinkImagePick>& picks);

} // namespace brindle
