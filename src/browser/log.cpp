#include "log.h"

Q_LOGGING_CATEGORY(lcBrowser, "brindle.browser")
