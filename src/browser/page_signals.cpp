/*
 * Turns a load percentage into a fraction with a loading flag, and CSS colour text into an opaque
 * QColor. parseCssColor unwraps the text and passes it to the hex parser if it starts with #,
 * otherwise to the rgb parser; text that neither can read, such as a named colour, gives no
 * colour.
 */
#include "page_signals.h"

#include "core/js_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace brindle {
namespace {

std::optional<QColor> parseHex(QString digits)
{
    // Short form: each digit is doubled, so "1af" becomes "11aaff". Four and eight digit forms
    // with alpha are refused below.
    if (digits.size() == 3) {
        const QString short3 = digits;
        digits.clear();
        for (const QChar c : short3) {
            digits += c;
            digits += c;
        }
    }
    bool ok = digits.size() == 6;
    const uint rgb = ok ? digits.toUInt(&ok, 16) : 0;
    // toUInt accepts a sign and surrounding blanks; only six hex digits make a colour.
    static const QRegularExpression sixHex(QStringLiteral("\\A[0-9A-Fa-f]{6}\\z"));
    if (!ok || !sixHex.match(digits).hasMatch()) {
        return std::nullopt;
    }
    return QColor(QRgb(0xFF000000u | rgb));
}

std::optional<QColor> parseRgbFunction(const QString& text)
{
    // JavaScript's \s spelled out; \d is [0-9].
    static const QString space = QStringLiteral("[%1]*").arg(QString::fromLatin1(kJsWhitespaceClass));
    static const QRegularExpression pattern(
        QStringLiteral("rgba?\\(%1([0-9.]+)%1,%1([0-9.]+)%1,%1([0-9.]+)(?:%1,%1([0-9.]+))?%1\\)").arg(space));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    // A missing fourth group converts as a failure and counts as fully opaque.
    double alpha = match.captured(4).toDouble(&ok);
    if (!ok) {
        alpha = 1.0;
    }
    // A nearly transparent colour counts as none; from 0.05 up the alpha is dropped, so rgba(0, 0,
    // 0, 0.5) gives solid black.
    if (alpha < 0.05) {
        return std::nullopt;
    }
    auto channel = [&](int group) -> std::optional<int> {
        bool valid = false;
        const double value = match.captured(group).toDouble(&valid);
        // The pattern also lets through text such as "1.2.3", which is no number.
        if (!valid) {
            return std::nullopt;
        }
        // Clamped as a double: a channel past the range of int must still read as 255.
        return static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0)));
    };
    const auto red = channel(1), green = channel(2), blue = channel(3);
    if (!red || !green || !blue) {
        return std::nullopt;
    }
    return QColor(*red, *green, *blue);
}

} // namespace

LoadProgress mapLoadProgress(int percent)
{
    // 42 gives 0.42 and still loading, -1 gives 0 and still loading, 100 or more gives 1.0 and
    // finished.
    const double value = std::clamp(percent, 0, 100) / 100.0;
    const bool loading = percent < 100;
    return {loading ? value : 1.0, loading};
}

std::optional<QColor> parseCssColor(const QVariant& value)
{
    if (value.isNull() || !value.isValid()) {
        return std::nullopt;
    }
    QString text = value.toString().trimmed();
    // The value may arrive as a quoted string; the size check keeps a lone quote from counting as
    // both ends.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"')) {
        text = text.mid(1, text.size() - 2);
    }
    if (text.isEmpty() || text == QLatin1String("null") || text == QLatin1String("undefined")) {
        return std::nullopt;
    }
    if (text.startsWith(u'#')) {
        return parseHex(text.mid(1));
    }
    return parseRgbFunction(text);
}

} // namespace brindle
