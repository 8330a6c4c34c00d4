#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>

namespace brindle {

// Runs Brindle's own scripts in the page of the attached web view and hands each answer to the
// part that asked. Without a view, a script is answered with nothing at once.
class PageScripts : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const QVariant& result)>;

    explicit PageScripts(QObject* parent = nullptr) : QObject(parent) {}

    bool viewAttached() const { return m_viewAttached; }
    void attach() { m_viewAttached = true; }
    // Scripts still waiting get no answer from a view that is going away; their callers are
    // answered with nothing now rather than waiting for ever.
    void detach();

    // `name`: one of the scripts under scripts/. Without `done` no answer is asked for.
    void run(const QString& name, int worldId, Done done = {});
    void runSource(const QString& source, int worldId, Done done = {});

    // The answer to scriptRequested with the same ticket.
    Q_INVOKABLE void scriptFinished(int ticket, const QVariant& result);

signals:
    // To the web view. ticket 0 wants no answer.
    void scriptRequested(const QString& source, int worldId, int ticket);

private:
    bool m_viewAttached = false;
    int m_lastTicket = 0;
    std::map<int, Done> m_pending;
};

} // namespace brindle
