#pragma once

#include <QString>
#include <optional>

namespace brindle {

// A favourite as the favourite dialog saves it.
struct FavoriteDraft {
    QString title;
    QString url;

    bool operator==(const FavoriteDraft&) const = default;
};

// What the favourite dialog's two fields amount to: none when the address field is blank;
// otherwise the address the typed text resolves to (so a plain word becomes a search address)
// and the trimmed title, or that address when the title is blank.
std::optional<FavoriteDraft> favoriteFromDialog(const QString& titleText, const QString& addressText,
                                                const QString& searchTemplate);

} // namespace brindle
