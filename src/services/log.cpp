#include "log.h"

Q_LOGGING_CATEGORY(lcServices, "brindle.services")
