#include "zoom_steps.h"

#include <algorithm>
#include <cmath>

namespace brindle {
namespace {

// Closer than this, two levels are one step: the closest steps are 0.05 apart.
constexpr double kTolerance = 0.005;

} // namespace

bool sameZoom(double a, double b) { return std::abs(a - b) < kTolerance; }

double zoomStep(double level, int direction)
{
    if (direction > 0) {
        const auto above = std::find_if(kZoomSteps.begin(), kZoomSteps.end(),
                                        [level](double step) { return step > level + kTolerance; });
        return above == kZoomSteps.end() ? kZoomSteps.back() : *above;
    }
    if (direction < 0) {
        const auto below = std::find_if(kZoomSteps.rbegin(), kZoomSteps.rend(),
                                        [level](double step) { return step < level - kTolerance; });
        return below == kZoomSteps.rend() ? kZoomSteps.front() : *below;
    }
    return *std::min_element(kZoomSteps.begin(), kZoomSteps.end(),
                             [level](double a, double b) { return std::abs(a - level) < std::abs(b - level); });
}

int zoomPercent(double level) { return static_cast<int>(std::lround(level * 100)); }

} // namespace brindle
