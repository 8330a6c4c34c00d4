#pragma once

#include <QLoggingCategory>

// The core layer's messages, as "brindle.core" (QT_LOGGING_RULES switches them on or off).
Q_DECLARE_LOGGING_CATEGORY(lcCore)
