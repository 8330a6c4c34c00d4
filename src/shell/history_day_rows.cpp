#include "history_day_rows.h"

#include "chrome_logic.h"
#include "core/clock.h"

#include <QDateTime>

namespace brindle {
namespace {

const QString kKind = QStringLiteral("kind");
const QString kUrl = QStringLiteral("url");
// Host and time are set apart by two spaces on either side of a middle dot.
const QString kDetailSeparator = QStringLiteral("  \u00B7  ");

bool joinsWeekday(QChar c)
{
    // Space, comma, Arabic comma, ideographic comma.
    return c == u' ' || c == u',' || c == u'\u060C' || c == u'\u3001';
}

// Qt offers no skeleton formats (the month-day-year "yMMMMd"), so the weekday field is taken
// out of the locale's long pattern together with what joined it to the rest of the date.
QString withoutWeekday(QString pattern)
{
    bool quoted = false;
    for (qsizetype start = 0; start < pattern.size(); ++start) {
        if (pattern.at(start) == u'\'') {
            quoted = !quoted;
        }
        if (quoted || !QStringView(pattern).sliced(start).startsWith(u"dddd")) {
            continue;
        }
        qsizetype end = start + 4;
        qsizetype after = end;
        while (after < pattern.size() && joinsWeekday(pattern.at(after))) {
            ++after;
        }
        if (start > 0 && after == pattern.size()) {
            // The weekday ends the pattern ("yyyy. MMMM d., dddd"): its joint before it goes too.
            while (start > 0 && joinsWeekday(pattern.at(start - 1))) {
                --start;
            }
            end = pattern.size();
        } else {
            end = after;
        }
        return pattern.remove(start, end - start);
    }
    return pattern;
}

} // namespace

HistoryDayRows::HistoryDayRows(QObject* parent) : QObject(parent)
{
    connect(&m_history, &RecordList::sourceChanged, this, &HistoryDayRows::historyChanged);
    connect(&m_history, &RecordList::recordsChanged, this, &HistoryDayRows::rebuild);
}

void HistoryDayRows::setLocale(const QString& locale)
{
    if (locale == m_locale) {
        return;
    }
    m_locale = locale;
    emit localeChanged();
    rebuild();
}

void HistoryDayRows::setTodayText(const QString& text)
{
    if (text == m_todayText) {
        return;
    }
    m_todayText = text;
    emit todayTextChanged();
    rebuild();
}

QString HistoryDayRows::longDate(const QDate& day, const QLocale& locale)
{
    return locale.toString(day, withoutWeekday(locale.dateFormat(QLocale::LongFormat)));
}

void HistoryDayRows::rebuild()
{
    const QLocale locale(m_locale);
    const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date();
    QVariantList rows;
    QDate previousDay;
    for (const QVariant& element : m_history.records()) {
        const QVariantMap item = element.toMap();
        // Local time: a day is the user's calendar day, not the UTC one.
        const QDateTime visited = QDateTime::fromMSecsSinceEpoch(item.value(QStringLiteral("visitedAt")).toLongLong());
        const QDate day = visited.date();
        if (!previousDay.isValid() || day != previousDay) {
            rows.append(QVariantMap{{kKind, QStringLiteral("day")},
                                    {QStringLiteral("text"), day == today ? m_todayText : longDate(day, locale)}});
            previousDay = day;
        }
        const QString url = item.value(kUrl).toString();
        rows.append(QVariantMap{{kKind, QStringLiteral("entry")},
                                {QStringLiteral("id"), item.value(QStringLiteral("id"))},
                                {kUrl, url},
                                {QStringLiteral("displayTitle"), item.value(QStringLiteral("displayTitle"))},
                                {QStringLiteral("favicon"), item.value(QStringLiteral("favicon"))},
                                {QStringLiteral("detail"), ChromeLogic::hostOrAddress(url) + kDetailSeparator +
                                                               locale.toString(visited.time(), u"HH:mm")}});
    }
    if (rows == m_rows) {
        return;
    }
    m_rows = std::move(rows);
    emit rowsChanged();
}

} // namespace brindle
