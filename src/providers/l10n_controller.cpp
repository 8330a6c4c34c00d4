#include "l10n_controller.h"

#include "core/local_db.h"
#include "core/setting_keys.h"

namespace brindle {

L10nController::L10nController(L10nBundle initial, QObject* parent) : QObject(parent), m_state(std::move(initial)) {}

void L10nController::use(const L10nBundle& bundle)
{
    m_state = bundle;
    emit stateChanged();
    LocalDb::setSetting(QString::fromLatin1(settings::kLocale), bundle.locale());
}

} // namespace brindle
