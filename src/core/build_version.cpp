// The one file that knows the release's version: the build passes it in as BRINDLE_BUILD_VERSION
// and BRINDLE_BUILD_VERSION_LABEL (see this folder's CMakeLists.txt).
#include "core/app_config.h"

namespace brindle::config {

constinit const char* const kVersion = BRINDLE_BUILD_VERSION;
constinit const char* const kVersionLabel = BRINDLE_BUILD_VERSION_LABEL;
constinit const long long kInstalledBuildNumber = buildNumberOf(BRINDLE_BUILD_VERSION);

} // namespace brindle::config
