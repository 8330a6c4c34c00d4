#include "list_controller.h"

#include "core/errors.h"
#include "log.h"

#include <QTimer>

namespace brindle {

ListController::ListController(QObject* parent) : QObject(parent) {}

void ListController::reloadLater()
{
    QTimer::singleShot(0, this, [this] {
        try {
            reload();
        } catch (const std::exception& error) {
            qCWarning(lcProviders, "Loading %s failed: %s", metaObject()->className(), qPrintable(failureText(error)));
        }
    });
}

} // namespace brindle
