#pragma once

#include <QString>

namespace brindle {

// The escape character of every LIKE pattern built here (SQL: `LIKE ? ESCAPE '\'`).
inline constexpr char16_t kLikeEscape = u'\\';

// A LIKE pattern that matches text containing `text` literally: its own "%", "_" and "\" are
// escaped, so a search for "100%" or "a_b" finds just that.
QString likeContainsPattern(const QString& text);

} // namespace brindle
