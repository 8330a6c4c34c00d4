#include "navigation_input.h"

#include "js_text.h"

#include <QRegularExpression>
#include <QUrl>

namespace brindle {
namespace {

// A dotted host name whose last label has at least two letters, optionally with a path. The
// classes spell out JavaScript's meaning: ASCII \w, and "." stopping at line terminators.
bool looksLikeHost(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("\\A[A-Za-z0-9_.-]+\\.[a-zA-Z]{2,}(/[^\\n\\r\\x{2028}\\x{2029}]*)?\\z"));
    return pattern.match(text).hasMatch();
}

} // namespace

QString resolveNavigationInput(const QString& input, const QString& searchTemplate)
{
    const QString text = jsTrim(input);
    const QString home = QString::fromLatin1(kHomeAddress);
    if (text.isEmpty() || text == home) {
        return home;
    }
    if (text.contains(QLatin1String("://"))) {
        return text;
    }
    if (looksLikeHost(text) || text.startsWith(QLatin1String("localhost"))) {
        return QStringLiteral("https://") + text;
    }
    return searchAddress(text, searchTemplate);
}

QString searchAddress(const QString& query, const QString& searchTemplate)
{
    QString search = searchTemplate;
    return search.replace(QLatin1String("{query}"), encodeUriComponent(query));
}

QString withoutUserInfo(const QString& address)
{
    const QUrl url(address);
    if (!url.isValid() || (url.userName().isEmpty() && url.password().isEmpty())) {
        return address;
    }
    return url.adjusted(QUrl::RemoveUserInfo).toString();
}

bool isWebViewScheme(const QString& scheme)
{
    const QString lower = scheme.toLower();
    return lower == QLatin1String("http") || lower == QLatin1String("https") || lower == QLatin1String("about") ||
           lower == QLatin1String("data") || lower == QLatin1String("blob");
}

QString encodeUriComponent(const QString& text)
{
    // Qt leaves ALPHA, DIGIT and "-._~" alone; the rest of JavaScript's set is added here.
    return QString::fromLatin1(text.toUtf8().toPercentEncoding("!*'()"));
}

} // namespace brindle
