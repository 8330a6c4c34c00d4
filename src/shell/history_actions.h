#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brindle {

class HistoryController;

// What the history screen changes, with every failure turned into errorReported(message) instead of
// an exception through QML; the screen shows it as an error toast and the list stays as stored.
class HistoryActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brindle::HistoryController* history READ history WRITE setHistory NOTIFY historyChanged)

public:
    explicit HistoryActions(QObject* parent = nullptr);

    HistoryController* history() const { return m_history; }
    void setHistory(HistoryController* history);

    Q_INVOKABLE void remove(qint64 id);
    // Empties the whole history; cleared() or errorReported(message).
    Q_INVOKABLE void clear();

signals:
    void historyChanged();
    void cleared();
    void errorReported(const QString& message);

private:
    template <typename Action> bool reportFailures(Action action);

    QPointer<HistoryController> m_history;
};

} // namespace brindle
