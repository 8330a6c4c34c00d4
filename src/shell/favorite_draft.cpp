#include "favorite_draft.h"

#include "core/js_text.h"
#include "core/navigation_input.h"

namespace brindle {

std::optional<FavoriteDraft> favoriteFromDialog(const QString& titleText, const QString& addressText,
                                                const QString& searchTemplate)
{
    const QString address = jsTrim(addressText);
    if (address.isEmpty()) {
        return std::nullopt;
    }
    const QString url = resolveNavigationInput(address, searchTemplate);
    const QString title = jsTrim(titleText);
    return FavoriteDraft{title.isEmpty() ? url : title, url};
}

} // namespace brindle
