#include "boot_gate.h"

#include "shell/app_container.h"
#include "core/errors.h"
#include "core/l10n_bootstrap.h"
#include "core/local_db.h"
#include "ut_remote_debug.h"

namespace brindle {
namespace {

void reportPhase(const QString& phase, const QString& message = {})
{
    QVariantMap event{{QStringLiteral("phase"), phase}};
    if (!message.isNull()) {
        event.insert(QStringLiteral("message"), message);
    }
    UtRemoteDebug::instance().report(event);
}

} // namespace

BootGate::BootGate(AppContainer* container, QObject* parent) : QObject(parent), m_container(container) {}

void BootGate::begin()
{
    if (!m_started && !m_opening.valid()) {
        m_opening = std::async(std::launch::async, LocalDb::init);
    }
}

void BootGate::boot()
{
    if (m_started) {
        return;
    }
    m_started = true;
    try {
        reportPhase(QStringLiteral("db_init"));
        if (m_opening.valid()) {
            m_opening.get(); // rethrows what the opening threw
        }
        LocalDb::init(); // already open if begin() opened it
        reportPhase(QStringLiteral("l10n"));
        const L10nBundle bundle = bootstrapL10n();
        reportPhase(QStringLiteral("ready"));
        UtRemoteDebug::instance().flush();
        m_container->installL10n(bundle);
        m_phase = Phase::Ready;
    } catch (const std::exception& error) {
        m_errorText = failureText(error);
        reportPhase(QStringLiteral("error"), m_errorText);
        UtRemoteDebug::instance().flush();
        m_phase = Phase::Failed;
    }
    emit phaseChanged();
}

} // namespace brindle
