#pragma once

#include <QLoggingCategory>

// The app layer's messages, as "brindle.app" (QT_LOGGING_RULES switches them on or off).
Q_DECLARE_LOGGING_CATEGORY(lcApp)
