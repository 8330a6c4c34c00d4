#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <optional>

namespace brindle {

// The UI kit's typography: every text style is pinned to the embedded Roboto with fixed
// fallbacks, and the heaviest weights are capped because many OEM fonts render them poorly.
namespace PellTheme {

inline constexpr const char* kFontFamily = "Roboto";

// The families after the primary one, in the order the font matcher tries them.
QStringList fallbackFamilies();

// No weight gives normal (400); 800 and above become bold (700); every other weight stays.
int oemSafeWeight(std::optional<int> weight);

// The style with the kit's family, fallbacks and capped weight.
QFont ui(const QFont& style);

QColor inkOf(bool isDark);
QColor mutedOf(bool isDark);

} // namespace PellTheme
} // namespace brindle
