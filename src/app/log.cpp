#include "log.h"

Q_LOGGING_CATEGORY(lcApp, "brindle.app")
