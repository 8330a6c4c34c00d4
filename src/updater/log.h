#pragma once

#include <QLoggingCategory>

// The updater's messages, as "brindle.updater" (QT_LOGGING_RULES switches them on or off).
Q_DECLARE_LOGGING_CATEGORY(lcUpdater)
