#pragma once

#include <QLoggingCategory>

// The browser layer's messages, as "brindle.browser" (QT_LOGGING_RULES switches them on or off).
Q_DECLARE_LOGGING_CATEGORY(lcBrowser)
