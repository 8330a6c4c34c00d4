// The rows of the history screen: day headers where the local calendar day changes ("Today" or
// the long date), and under them each entry's title and its host with the visit time.
#include "core/clock.h"
#include "providers/history_controller.h"
#include "shell/history_day_rows.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

using namespace brindle;

namespace {

const QString kMinute = QStringLiteral("yyyy-MM-dd HH:mm");

qint64 localMs(const QString& text) { return QDateTime::fromString(text, kMinute).toMSecsSinceEpoch(); }

// "2026-12-14 09:05|https://example.org/|Title", newest first, as the controller lists them.
QList<HistoryItem> historyOf(const QStringList& visits)
{
    QList<HistoryItem> history;
    qint64 id = 0;
    for (const QString& visit : visits) {
        const QStringList parts = visit.split(u'|');
        history.append(HistoryItem{++id, parts.at(1), parts.at(2), localMs(parts.at(0))});
    }
    return history;
}

// "# header" for a day, "title | detail" for an entry.
QStringList shown(const QVariantList& rows)
{
    QStringList lines;
    for (const QVariant& element : rows) {
        const QVariantMap row = element.toMap();
        if (row.value(QStringLiteral("kind")) == QStringLiteral("day")) {
            lines << QStringLiteral("# ") + row.value(QStringLiteral("text")).toString();
        } else {
            lines << row.value(QStringLiteral("displayTitle")).toString() + QStringLiteral(" | ") +
                         row.value(QStringLiteral("detail")).toString();
        }
    }
    return lines;
}

} // namespace

class TestHistoryDayRows : public QObject {
    Q_OBJECT

    void setNow(const QString& now)
    {
        const qint64 ms = localMs(now);
        Clock::set([ms] { return ms; });
    }

private slots:
    void cleanup() { Clock::reset(); }

    void headersMarkEveryNewDay_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("visits");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("entries of one day share one header")
            << "2026-12-14 18:00"
            << "en" << QStringList{"2026-12-14 12:30|https://a.example/x|A", "2026-12-14 09:05|https://b.example/|B"}
            << QStringList{"# Today", "A | a.example  ·  12:30", "B | b.example  ·  09:05"};
        QTest::newRow("today and yesterday")
            << "2026-12-14 18:00"
            << "en" << QStringList{"2026-12-14 08:00|https://a.example/|A", "2026-12-13 23:00|https://b.example/|B"}
            << QStringList{"# Today", "A | a.example  ·  08:00", "# December 13, 2026", "B | b.example  ·  23:00"};
        QTest::newRow("the long date in the language's own form")
            << "2026-12-14 18:00"
            << "de" << QStringList{"2026-12-14 08:00|https://a.example/|A", "2026-12-13 23:00|https://b.example/|B"}
            << QStringList{"# Today", "A | a.example  ·  08:00", "# 13. Dezember 2026", "B | b.example  ·  23:00"};
        QTest::newRow("two minutes apart across midnight")
            << "2026-12-15 00:20"
            << "en" << QStringList{"2026-12-15 00:01|https://a.example/|A", "2026-12-14 23:59|https://a.example/old|B"}
            << QStringList{"# Today", "A | a.example  ·  00:01", "# December 14, 2026", "B | a.example  ·  23:59"};
        QTest::newRow("across the end of the year")
            << "2027-01-01 00:05"
            << "en" << QStringList{"2027-01-01 00:00|https://a.example/|A", "2026-12-31 23:59|https://b.example/|B"}
            << QStringList{"# Today", "A | a.example  ·  00:00", "# December 31, 2026", "B | b.example  ·  23:59"};
        QTest::newRow("the same date of another year is another day")
            << "2027-03-01 12:00"
            << "en" << QStringList{"2027-01-01 10:00|https://a.example/|A", "2026-01-01 10:00|https://b.example/|B"}
            << QStringList{"# January 1, 2027", "A | a.example  ·  10:00", "# January 1, 2026",
                           "B | b.example  ·  10:00"};
        QTest::newRow("no history, no rows") << "2026-12-14 18:00"
                                             << "en" << QStringList{} << QStringList{};
    }

    void headersMarkEveryNewDay()
    {
        QFETCH(QString, now);
        QFETCH(QString, locale);
        QFETCH(QStringList, visits);
        QFETCH(QStringList, rows);
        setNow(now);
        HistoryDayRows dayRows;
        dayRows.setLocale(locale);
        dayRows.setTodayText(QStringLiteral("Today"));
        dayRows.setHistory(QVariant::fromValue(historyOf(visits)));
        QCOMPARE(shown(dayRows.rows()), rows);
    }

    void secondLineIsTheHostOrTheWholeAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("visited");
        QTest::addColumn<QString>("entry");

        QTest::newRow("host only, port and path dropped") << "https://sub.example.org:8080/path?q=1"
                                                          << "Sub"
                                                          << "07:45"
                                                          << "Sub | sub.example.org  ·  07:45";
        QTest::newRow("afternoon in 24 hours") << "https://example.org/"
                                               << "Noon"
                                               << "13:07"
                                               << "Noon | example.org  ·  13:07";
        QTest::newRow("midnight") << "https://example.org/"
                                  << "Late"
                                  << "00:00"
                                  << "Late | example.org  ·  00:00";
        QTest::newRow("no host: about page") << "about:blank"
                                             << "Blank"
                                             << "07:45"
                                             << "Blank | about:blank  ·  07:45";
        QTest::newRow("no host: local file") << "file:///tmp/page.html"
                                             << "File"
                                             << "07:45"
                                             << "File | file:///tmp/page.html  ·  07:45";
        QTest::newRow("does not parse") << "http://[::1"
                                        << "Broken"
                                        << "07:45"
                                        << "Broken | http://[::1  ·  07:45";
        QTest::newRow("blank title shows the address") << "https://example.org/a"
                                                       << "   "
                                                       << "07:45"
                                                       << "https://example.org/a | example.org  ·  07:45";
    }

    void secondLineIsTheHostOrTheWholeAddress()
    {
        QFETCH(QString, url);
        QFETCH(QString, title);
        QFETCH(QString, visited);
        QFETCH(QString, entry);
        setNow(QStringLiteral("2026-12-14 23:00"));
        HistoryDayRows dayRows;
        dayRows.setLocale(QStringLiteral("en"));
        dayRows.setTodayText(QStringLiteral("Today"));
        dayRows.setHistory(QVariant::fromValue(historyOf({"2026-12-14 " + visited + "|" + url + "|" + title})));
        QCOMPARE(shown(dayRows.rows()), (QStringList{"# Today", entry}));
    }

    void followsTheHistoryModelAndTheLanguage()
    {
        setNow(QStringLiteral("2026-12-14 18:00"));
        RecordListModel<HistoryItem> model;
        model.reset(historyOf({"2026-12-14 09:00|https://a.example/|A"}));
        HistoryDayRows dayRows;
        dayRows.setLocale(QStringLiteral("en"));
        dayRows.setTodayText(QStringLiteral("Today"));
        dayRows.setHistory(QVariant::fromValue(static_cast<QObject*>(&model)));
        QCOMPARE(shown(dayRows.rows()), (QStringList{"# Today", "A | a.example  ·  09:00"}));

        QSignalSpy changed(&dayRows, &HistoryDayRows::rowsChanged);
        model.reset(historyOf({"2026-12-14 10:00|https://b.example/|B", "2026-12-10 09:00|https://a.example/|A"}));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(shown(dayRows.rows()),
                 (QStringList{"# Today", "B | b.example  ·  10:00", "# December 10, 2026", "A | a.example  ·  09:00"}));

        dayRows.setLocale(QStringLiteral("de"));
        dayRows.setTodayText(QStringLiteral("Heute"));
        QCOMPARE(shown(dayRows.rows()),
                 (QStringList{"# Heute", "B | b.example  ·  10:00", "# 10. Dezember 2026", "A | a.example  ·  09:00"}));

        model.reset({});
        QVERIFY(dayRows.rows().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHistoryDayRows)
#include "test_history_day_rows.moc"
