#pragma once

namespace brindle {

inline constexpr double kDesktopMinWidth = 640.0;

// Desktop chrome from 640 logical pixels up, the phone layout below. NaN is not desktop.
inline bool isDesktopChrome(double windowWidth) { return windowWidth >= kDesktopMinWidth; }

} // namespace brindle
