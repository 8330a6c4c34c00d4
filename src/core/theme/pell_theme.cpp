#include "pell_theme.h"

#include "color_util.h"

namespace brindle::PellTheme {

QStringList fallbackFamilies()
{
    return {QStringLiteral("Helvetica Neue"), QStringLiteral("HelveticaNeue"), QStringLiteral("Roboto")};
}

int oemSafeWeight(std::optional<int> weight)
{
    if (!weight) {
        return QFont::Normal;
    }
    return *weight >= 800 ? static_cast<int>(QFont::Bold) : *weight;
}

QFont ui(const QFont& style)
{
    QFont font = style;
    QStringList families{QString::fromLatin1(kFontFamily)};
    families << fallbackFamilies();
    font.setFamilies(families);
    const bool weightSet = style.resolveMask() & QFont::WeightResolved;
    font.setWeight(
        static_cast<QFont::Weight>(oemSafeWeight(weightSet ? std::optional<int>(style.weight()) : std::nullopt)));
    return font;
}

QColor inkOf(bool isDark) { return isDark ? rgbA(0xF4F0FA) : rgbA(0x2A2448); }

QColor mutedOf(bool isDark) { return isDark ? rgbA(0xD6CEE6) : rgbA(0x6B6390); }

} // namespace brindle::PellTheme
