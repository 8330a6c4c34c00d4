#pragma once

#include <QLoggingCategory>

// The shell layer's messages, as "brindle.shell" (QT_LOGGING_RULES switches them on or off).
Q_DECLARE_LOGGING_CATEGORY(lcShell)
