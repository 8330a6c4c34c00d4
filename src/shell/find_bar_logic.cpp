#include "find_bar_logic.h"

namespace brindle {

QString FindBarLogic::matchText(const QString& format, const QString& noMatches, const QString& query, bool answered,
                                int activeMatch, int matchCount)
{
    if (query.isEmpty() || !answered) {
        return {};
    }
    if (matchCount <= 0) {
        return noMatches;
    }
    return format.arg(activeMatch).arg(matchCount);
}

bool FindBarLogic::notFound(const QString& query, bool answered, int matchCount)
{
    return !query.isEmpty() && answered && matchCount <= 0;
}

} // namespace brindle
