#pragma once

#include <QString>

namespace brindle {

// Whether the user asked the system for fewer animations. BRINDLE_REDUCE_MOTION=1 forces it on
// (and =0 off) for platforms that do not report it.
bool systemPrefersReducedMotion();

// The file that holds the choice where it is a file (GTK's settings.ini); empty elsewhere.
QString reducedMotionSettingsFile();

} // namespace brindle
