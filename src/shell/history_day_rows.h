#pragma once

#include "record_list.h"

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// The rows of the history screen: the history's entries in its order (newest first), with a
// day header before the first entry and before every entry visited on another local calendar
// day than the one above it. The history takes any list form RecordList accepts; given the
// history controller's model it is followed, so every change of the history redraws the rows.
//   locale: the active language's code ("en", "de"); dates and times are written in it.
//   todayText: the header of the current day, already localized.
//   rows: [{kind: "day", text} | {kind: "entry", id, url, displayTitle, favicon, detail}, ...], where
//         detail is the host (or the whole address) and the visit time: "example.org  ·  09:05".
class HistoryDayRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant history READ history WRITE setHistory NOTIFY historyChanged)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)
    Q_PROPERTY(QString todayText READ todayText WRITE setTodayText NOTIFY todayTextChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    explicit HistoryDayRows(QObject* parent = nullptr);

    QVariant history() const { return m_history.source(); }
    void setHistory(const QVariant& history) { m_history.setSource(history); }
    QString locale() const { return m_locale; }
    void setLocale(const QString& locale);
    QString todayText() const { return m_todayText; }
    void setTodayText(const QString& text);
    const QVariantList& rows() const { return m_rows; }

    // The day in the locale's long form without the weekday: "December 14, 2026", "14. Dezember 2026".
    static QString longDate(const QDate& day, const QLocale& locale);

signals:
    void historyChanged();
    void localeChanged();
    void todayTextChanged();
    void rowsChanged();

private:
    void rebuild();

    RecordList m_history;
    QString m_locale;
    QString m_todayText;
    QVariantList m_rows;
};

} // namespace brindle
