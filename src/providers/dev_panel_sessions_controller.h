#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

namespace brindle {

struct DevConsoleEntry {
    Q_GADGET
    Q_PROPERTY(QString level MEMBER level CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)

public:
    QString level;   // "LOG", "WARNING", "ERROR", "DEBUG" or "TIP"
    QString message; // already masked
    bool operator==(const DevConsoleEntry&) const = default;
};

struct DevPanelSession {
    qint64 tabId = 0;
    qint64 openedAt = 0;            // ms since the epoch
    QList<DevConsoleEntry> console; // oldest first, at most kMaxConsoleEntries

    DevPanelSession copyWith(QList<DevConsoleEntry> newConsole) const
    {
        return {tabId, openedAt, std::move(newConsole)};
    }
    bool operator==(const DevPanelSession&) const = default;
};

// Masks values that look like credentials ("password=...", "Authorization: ..."), keeping the
// key as written and replacing the value: "password=[redacted]".
QString redactSensitive(const QString& text);

// One console message as every log keeps it: its level and its masked text.
DevConsoleEntry consoleEntry(const QString& level, const QString& message);

// The newest DevPanelSessionsController::kMaxConsoleEntries entries of `console`.
QList<DevConsoleEntry> boundedConsole(QList<DevConsoleEntry> console);

// The console logs of tabs whose developer panel has been opened, keyed by tab id. Every
// change publishes a new map; messages for tabs without a session are dropped. A session opens
// with what the tab's page had logged before, so the panel shows messages from the page's start.
class DevPanelSessionsController : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype kMaxConsoleEntries = 300;
    using Sessions = QHash<qint64, DevPanelSession>;

    explicit DevPanelSessionsController(QObject* parent = nullptr);

    const Sessions& state() const { return m_state; }

    // A fresh session that starts with `earlier` (already masked; the newest are kept).
    void open(qint64 tabId, QList<DevConsoleEntry> earlier = {});
    void close(qint64 tabId);
    void clear(qint64 tabId);
    void recordConsole(qint64 tabId, const QString& level, const QString& message);
    // As recordConsole, for an entry that consoleEntry() has already masked.
    void recordEntry(qint64 tabId, const DevConsoleEntry& entry);

signals:
    void stateChanged();

private:
    void publish(Sessions sessions);

    Sessions m_state;
};

} // namespace brindle
