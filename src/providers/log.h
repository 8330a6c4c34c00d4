#pragma once

#include <QLoggingCategory>

// The providers layer's messages, as "brindle.providers" (QT_LOGGING_RULES switches them on or off).
Q_DECLARE_LOGGING_CATEGORY(lcProviders)
