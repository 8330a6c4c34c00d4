#include "safe_names.h"

#include <QRegularExpression>

namespace brindle {

bool isWindowsReservedName(const QString& name)
{
    static const QRegularExpression reserved(
        QStringLiteral(
            "\\A(?:CON|PRN|AUX|NUL|CONIN\\$|CONOUT\\$|(?:COM|LPT)[0-9\\x{B9}\\x{B2}\\x{B3}]) *(?:\\..*)?\\z"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return reserved.match(name).hasMatch();
}

bool isSafeName(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("\\A[A-Za-z0-9_-]{1,64}\\z"));
    return plain.match(text).hasMatch() && !isWindowsReservedName(text);
}

} // namespace brindle
