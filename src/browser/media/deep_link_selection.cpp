#include "deep_link_selection.h"

#include <QSet>
#include <algorithm>

namespace brindle {
namespace {

// A pick without a size bonus must beat the on-page area by this much, or be 40% larger.
constexpr double kScoreMargin = 10'000;
constexpr double kAreaFactor = 1.4;

} // namespace

QList<PageMediaItem> deepLinkItems(const QList<PageMediaItem>& items)
{
    QList<PageMediaItem> linked;
    for (const PageMediaItem& item : items) {
        if (linked.size() == kMaxDeepLinkItems) {
            break;
        }
        if (!item.deep.isEmpty()) {
            linked.append(item);
        }
    }
    return linked;
}

bool acceptsDeepLinkPick(const PageMediaItem& item, const DeepLinkImagePick& pick)
{
    // In doubles: sizes come from outside, and their products must not overflow.
    const double onPage = double(item.w) * double(item.h);
    const double linked = double(pick.w) * double(pick.h);
    const bool larger = double(pick.score) > onPage + kScoreMargin || (onPage > 0 && linked > kAreaFactor * onPage) ||
                        (onPage == 0 && linked > 0);
    return larger && pick.url != item.url && pick.url != item.thumb;
}

QList<PageMediaItem> buildDeepLinkAnswer(const QList<PageMediaItem>& deepItems,
                                         const QHash<QString, DeepLinkImagePick>& picks)
{
    QList<PageMediaItem> answer;
    QSet<QString> used;
    for (const PageMediaItem& item : deepItems) {
        const auto pick = picks.constFind(item.url);
        if (pick == picks.constEnd() || pick->url.isEmpty() || used.contains(pick->url)) {
            continue;
        }
        used.insert(pick->url);
        PageMediaItem linked;
        linked.kind = item.kind;
        linked.label = item.label;
        linked.url = pick->url;
        linked.thumb = item.thumb.isEmpty() ? item.url : item.thumb;
        linked.w = pick->w >= 1 ? pick->w : item.w;
        linked.h = pick->h >= 1 ? pick->h : item.h;
        linked.score = pick->score;
        answer.append(linked);
    }
    std::stable_sort(answer.begin(), answer.end(),
                     [](const PageMediaItem& a, const PageMediaItem& b) { return a.score > b.score; });
    return answer;
}

} // namespace brindle
