#include "load_error_text.h"

#include <QRegularExpression>

namespace brindle {
namespace {

QString decodeCharacterReferences(QString text)
{
    static const QRegularExpression numeric(QStringLiteral("&#(x[0-9A-Fa-f]{1,6}|[0-9]{1,7});"));
    QString decoded;
    qsizetype last = 0;
    for (const QRegularExpressionMatch& match : numeric.globalMatch(text)) {
        const QString digits = match.captured(1);
        bool ok = false;
        const uint code = digits.startsWith(u'x') ? digits.mid(1).toUInt(&ok, 16) : digits.toUInt(&ok, 10);
        decoded += QStringView(text).mid(last, match.capturedStart() - last);
        decoded += ok && code > 0 && code <= 0x10FFFF ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1)
                                                      : match.captured(0);
        last = match.capturedEnd();
    }
    decoded += QStringView(text).mid(last);
    text = decoded;
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&nbsp;"), QString(QChar(0xA0)));
    // Last, so that "&amp;lt;" stays the text "&lt;".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace

QString loadErrorText(const QString& engineText, const QString& address)
{
    static const QRegularExpression addressSlot(
        QStringLiteral(R"((:?)\s*<(\w+)[^>]*\bjscontent\s*=\s*"failedUrl"[^>]*>.*?</\2>)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const auto plain = [](QString part) { return decodeCharacterReferences(part.remove(tag)); };
    const QRegularExpressionMatch slot = addressSlot.match(engineText);
    if (!slot.hasMatch()) {
        return plain(engineText).simplified();
    }
    // The address goes in as it is: only the engine's own text is markup.
    QString text = plain(engineText.left(slot.capturedStart()));
    if (!address.isEmpty()) {
        text += slot.captured(1) + u' ' + address;
    }
    text += plain(engineText.mid(slot.capturedEnd()));
    return text.simplified();
}

} // namespace brindle
