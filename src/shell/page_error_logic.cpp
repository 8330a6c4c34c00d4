#include "page_error_logic.h"

#include "browser/load_error_text.h"

namespace brindle {

QString PageErrorLogic::description(const QString& engineText, const QString& address)
{
    return loadErrorText(engineText, address);
}

} // namespace brindle
