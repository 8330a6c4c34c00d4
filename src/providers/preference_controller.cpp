#include "preference_controller.h"

#include "core/errors.h"
#include "core/local_db.h"
#include "log.h"

#include <QTimer>

namespace brindle {

PreferenceController::PreferenceController(const char* key, QObject* parent)
    : QObject(parent), m_key(QString::fromLatin1(key))
{
    QTimer::singleShot(0, this, &PreferenceController::runLoad);
}

void PreferenceController::runLoad()
{
    // A failed read keeps the default; the error still reaches the diagnostics hook as a warning.
    try {
        load();
    } catch (const std::exception& error) {
        qCWarning(lcProviders, "Loading setting %s failed: %s", qPrintable(m_key), qPrintable(failureText(error)));
    }
}

void PreferenceController::store(const QString& value) { LocalDb::setSetting(m_key, value); }

} // namespace brindle
