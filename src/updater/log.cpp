#include "log.h"

Q_LOGGING_CATEGORY(lcUpdater, "brindle.updater")
