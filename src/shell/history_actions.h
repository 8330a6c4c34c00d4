#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace brindle {

class HistoryController;

// What the history screen changes, with every failure turned into errorReported(message) instead of
// an exception through QML; the screen shows it as an error toast and the list stays as stored.
class HistoryActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brindle::HistoryController* history READ history WRITE setHistory NOTIFY historyChanged)
    // What the search field holds; while it is not blank, `results` are the entries whose address
    // or title contains it, read from the database again whenever the history changes.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY queryChanged)
    Q_PROPERTY(QVariantList results READ results NOTIFY resultsChanged)

public:
    explicit HistoryActions(QObject* parent = nullptr);

    HistoryController* history() const { return m_history; }
    void setHistory(HistoryController* history);

    QString query() const { return m_query; }
    void setQuery(const QString& query);
    bool searching() const { return !m_query.trimmed().isEmpty(); }
    const QVariantList& results() const { return m_results; }

    Q_INVOKABLE void remove(qint64 id);
    // Deletes the visits of a range: "hour" (the last hour), "today", "week" (the last seven
    // days) or "all"; cleared() or errorReported(message).
    Q_INVOKABLE void clearRange(const QString& range);

signals:
    void historyChanged();
    void queryChanged();
    void resultsChanged();
    void cleared();
    void errorReported(const QString& message);

private:
    template <typename Action> bool reportFailures(Action action);

    void search();

    QPointer<HistoryController> m_history;
    QString m_query;
    QVariantList m_results;
};

} // namespace brindle
