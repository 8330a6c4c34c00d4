#include "sql_like.h"

namespace brindle {

QString likeContainsPattern(const QString& text)
{
    QString pattern;
    pattern.reserve(text.size() + 2);
    pattern += u'%';
    for (const QChar c : text) {
        if (c == kLikeEscape || c == u'%' || c == u'_') {
            pattern += kLikeEscape;
        }
        pattern += c;
    }
    pattern += u'%';
    return pattern;
}

} // namespace brindle
