#include "address_field_logic.h"

namespace brindle {
namespace {

// One step through the suggestions and the typed text (-1) between their ends, in a ring.
int stepped(int highlighted, int step, int count)
{
    const int ring = count + 1;
    return ((highlighted + 1 + step) % ring + ring) % ring - 1;
}

} // namespace

AddressKeyOutcome addressKeyOutcome(int key, Qt::KeyboardModifiers modifiers, int suggestionCount, int highlighted)
{
    const int count = suggestionCount > 0 ? suggestionCount : 0;
    const int current = highlighted >= 0 && highlighted < count ? highlighted : -1;
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (count == 0 || (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            return {};
        }
        return {AddressKeyOutcome::Move, stepped(current, key == Qt::Key_Down ? 1 : -1, count)};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers & Qt::AltModifier) {
            return {AddressKeyOutcome::OpenInNewTab, current};
        }
        return current >= 0 ? AddressKeyOutcome{AddressKeyOutcome::OpenHighlighted, current} : AddressKeyOutcome{};
    case Qt::Key_Escape:
        return count > 0 ? AddressKeyOutcome{AddressKeyOutcome::CloseSuggestions, -1}
                         : AddressKeyOutcome{AddressKeyOutcome::RestoreAddress, -1};
    default:
        return {AddressKeyOutcome::Pass, current};
    }
}

} // namespace brindle
