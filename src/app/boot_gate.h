#pragma once

#include <QObject>
#include <QString>

namespace brindle {

class AppContainer;

// The start-up gate: opens the database, loads the language, then lets the root application in.
// A failure is terminal: its text stays on screen and nothing else starts; there is no retry.
class BootGate : public QObject {
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY phaseChanged)

public:
    enum class Phase { Booting, Ready, Failed };
    Q_ENUM(Phase)

    explicit BootGate(AppContainer* container, QObject* parent = nullptr);

    Phase phase() const { return m_phase; }
    QString errorText() const { return m_errorText; }

    // Runs the boot, once; the program does so before it builds the window.
    void boot();

signals:
    void phaseChanged();

private:
    AppContainer* m_container;
    Phase m_phase = Phase::Booting;
    QString m_errorText;
    bool m_started = false;
};

} // namespace brindle
