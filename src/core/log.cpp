#include "log.h"

Q_LOGGING_CATEGORY(lcCore, "brindle.core")
