#pragma once

#include <QString>
#include <QVariant>

namespace brindle {

// Readers of what the page bridges send; pages are untrusted, so every shape is accepted and
// anything odd reads as the harmless default.

struct InputFocus {
    bool active = true;
    QString inputType;
    bool operator==(const InputFocus&) const = default;
};
InputFocus readInputFocus(const QVariant& payload);

// A frame's scroll delta in pixels, downwards positive; 0 when unreadable.
int readScrollDelta(const QVariant& payload);

// Whether a finger touches the page.
bool readTouch(const QVariant& payload);

} // namespace brindle
