#pragma once

#include <QLoggingCategory>

// The services layer's messages, as "brindle.services" (QT_LOGGING_RULES switches them on or off).
Q_DECLARE_LOGGING_CATEGORY(lcServices)
