#include "log.h"

Q_LOGGING_CATEGORY(lcShell, "brindle.shell")
