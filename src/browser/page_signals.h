#pragma once

#include <QColor>
#include <QString>
#include <QVariant>
#include <optional>

namespace brindle {

// What the page host reports for a progress event (percent as the web view gives it).
struct LoadProgress {
    double progress = 0; // 0..1; 1.0 once loaded
    bool loading = false;
    bool operator==(const LoadProgress&) const = default;
};
LoadProgress mapLoadProgress(int percent);

// The colour of a CSS value sampled from the page's top edge: "#abc", "#aabbcc", "rgb(...)" or
// "rgba(...)" with alpha of at least 0.05; always opaque. None for anything else.
std::optional<QColor> parseCssColor(const QVariant& value);

} // namespace brindle
