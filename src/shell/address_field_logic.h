#pragma once

#include <Qt>

namespace brindle {

// What a key in the address field does with the suggestions under it, given how many there
// are and which one is highlighted (-1: none, the typed text stands).
struct AddressKeyOutcome {
    enum Action {
        // The field handles the key itself (Enter then opens what is typed).
        Pass,
        // The highlight moved to `highlighted`.
        Move,
        // Open the highlighted suggestion.
        OpenHighlighted,
        // Open the highlighted suggestion, or else what is typed, in a new tab.
        OpenInNewTab,
        // Close the suggestions; the typed text stays.
        CloseSuggestions,
        // Put the page's own address back in the field.
        RestoreAddress,
    };
    Action action = Pass;
    int highlighted = -1;
    bool operator==(const AddressKeyOutcome&) const = default;
};

// Up and Down walk the suggestions, past either end back to the typed text; Enter opens the
// highlighted one; Alt+Enter opens in a new tab; Esc first closes the suggestions, then (with
// none shown) restores the page's address.
AddressKeyOutcome addressKeyOutcome(int key, Qt::KeyboardModifiers modifiers, int suggestionCount, int highlighted);

} // namespace brindle
