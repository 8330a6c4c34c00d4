#include "dev_panel_sessions_controller.h"

#include "core/clock.h"
#include "core/js_text.h"

#include <QRegularExpression>

namespace brindle {
namespace {

DevPanelSession freshSession(qint64 tabId, QList<DevConsoleEntry> console = {})
{
    return {tabId, Clock::nowMs(), boundedConsole(std::move(console))};
}

} // namespace

QString redactSensitive(const QString& text)
{
    // Matched against asciiLower(text) (same length, same positions), so keys match in any
    // letter case while the replacement copies the key as the text wrote it.
    static const QString space = QString::fromLatin1(kJsWhitespaceClass);
    static const QRegularExpression pattern(
        QStringLiteral("(authorization|password|access[_-]?token|id[_-]?token|secret)[%1]*[:=][%1]*[^%1,;]+")
            .arg(space));
    QString result;
    qsizetype copied = 0;
    auto matches = pattern.globalMatch(asciiLower(text));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        result += QStringView(text).mid(match.capturedStart(1), match.capturedLength(1));
        result += QLatin1String("=[redacted]");
        copied = match.capturedEnd();
    }
    result += QStringView(text).mid(copied);
    return result;
}

DevConsoleEntry consoleEntry(const QString& level, const QString& message) { return {level, redactSensitive(message)}; }

QList<DevConsoleEntry> boundedConsole(QList<DevConsoleEntry> console)
{
    if (console.size() > DevPanelSessionsController::kMaxConsoleEntries) {
        console.remove(0, console.size() - DevPanelSessionsController::kMaxConsoleEntries);
    }
    return console;
}

DevPanelSessionsController::DevPanelSessionsController(QObject* parent) : QObject(parent) {}

void DevPanelSessionsController::open(qint64 tabId, QList<DevConsoleEntry> earlier)
{
    Sessions next = m_state;
    next.insert(tabId, freshSession(tabId, std::move(earlier)));
    publish(std::move(next));
}

void DevPanelSessionsController::close(qint64 tabId)
{
    Sessions next = m_state;
    next.remove(tabId);
    publish(std::move(next));
}

void DevPanelSessionsController::clear(qint64 tabId)
{
    if (!m_state.contains(tabId)) {
        return;
    }
    Sessions next = m_state;
    next.insert(tabId, freshSession(tabId));
    publish(std::move(next));
}

void DevPanelSessionsController::recordConsole(qint64 tabId, const QString& level, const QString& message)
{
    if (m_state.contains(tabId)) {
        recordEntry(tabId, consoleEntry(level, message));
    }
}

void DevPanelSessionsController::recordEntry(qint64 tabId, const DevConsoleEntry& entry)
{
    const auto session = m_state.constFind(tabId);
    if (session == m_state.constEnd()) {
        return;
    }
    QList<DevConsoleEntry> console = session->console;
    console.append(entry);
    Sessions next = m_state;
    next.insert(tabId, session->copyWith(boundedConsole(std::move(console))));
    publish(std::move(next));
}

void DevPanelSessionsController::publish(Sessions sessions)
{
    m_state = std::move(sessions);
    emit stateChanged();
}

} // namespace brindle
