#include "boot_gate.h"

#include "core/errors.h"
#include "core/l10n_bootstrap.h"
#include "core/local_db.h"
#include "shell/app_container.h"
#include "shell/cpp_owned_singleton.h"
#include "ut_remote_debug.h"

#include <QPointer>

namespace brindle {
namespace {

QPointer<BootGate> exposedGate;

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

void BootGate::setQmlInstance(BootGate* gate) { exposedGate = gate; }

BootGate* BootGate::create(QQmlEngine*, QJSEngine*) { return cppOwnedSingleton(exposedGate.data()); }

void BootGate::begin()
{
    if (m_started || m_language.valid()) {
        return;
    }
    std::promise<void> opened;
    m_opening = opened.get_future();
    m_language = std::async(std::launch::async, [opened = std::move(opened)]() mutable {
        try {
            LocalDb::init();
        } catch (...) {
            opened.set_exception(std::current_exception());
            throw;
        }
        opened.set_value();
        return bootstrapL10n();
    });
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
        const L10nBundle bundle = m_language.valid() ? m_language.get() : bootstrapL10n();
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
