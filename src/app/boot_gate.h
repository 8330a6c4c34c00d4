#pragma once

#include "core/l10n_bundle.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <future>

class QJSEngine;
class QQmlEngine;

namespace brindle {

class AppContainer;

// The start-up gate: opens the database, loads the language, then lets the root application in.
// A failure is terminal: its text stays on screen and nothing else starts; there is no retry.
class BootGate : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Boot)
    QML_SINGLETON
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY phaseChanged)

public:
    enum class Phase { Booting, Ready, Failed };
    Q_ENUM(Phase)

    explicit BootGate(AppContainer* container, QObject* parent = nullptr);

    // The gate every QML engine created from now on sees as Boot; it stays owned by C++.
    static void setQmlInstance(BootGate* gate);
    static BootGate* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    Phase phase() const { return m_phase; }
    QString errorText() const { return m_errorText; }

    // Opens the database on a thread of its own (its first writes wait for the disk), then reads
    // the language there (parsing its bundle took 2-7 ms), so that this thread can set up the
    // window's QML meanwhile; nothing here touches the database until boot() has waited for it.
    void begin();
    // Runs the boot, once (after what begin() started, if it was called); the program does so
    // before it builds the window.
    void boot();

signals:
    void phaseChanged();

private:
    AppContainer* m_container;
    std::future<void> m_opening;
    std::future<L10nBundle> m_language;
    Phase m_phase = Phase::Booting;
    QString m_errorText;
    bool m_started = false;
};

} // namespace brindle
