#pragma once

#include <array>

namespace brindle {

// The page zoom levels the browser steps through, as factors of the page's own size: the
// ladder desktop browsers share, from a quarter to five times.
inline constexpr std::array<double, 17> kZoomSteps{0.25, 0.33, 0.5,  0.67, 0.75, 0.8, 0.9, 1.0, 1.1,
                                                   1.25, 1.5,  1.75, 2.0,  2.5,  3.0, 4.0, 5.0};
inline constexpr double kDefaultZoom = 1.0;

// The next level up (direction > 0) or down (direction < 0) from `level`, which need not be one
// of the steps; the ends of the ladder stay where they are. Direction 0 gives the nearest step.
double zoomStep(double level, int direction);

// `level` as a whole percentage, as the indicator shows it.
int zoomPercent(double level);

// Whether two levels are the same step (stored levels pass through text and floating point).
bool sameZoom(double a, double b);

} // namespace brindle
