#include "log.h"

Q_LOGGING_CATEGORY(lcProviders, "brindle.providers")
