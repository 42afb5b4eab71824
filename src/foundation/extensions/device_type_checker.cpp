#include "foundation/extensions/device_type_checker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"

namespace game::DeviceTypeChecker {
namespace {

using engine::Screen;

/// Infinite for a screen that reports no density.
double DeviceDiagonalSizeInInches() { return std::hypot(Screen::Width(), Screen::Height()) / Screen::Dpi(); }

}  // namespace

bool IsTablet() {
    // A minimised window can report a side of 0: that is no tablet, and no division.
    if (std::min(Screen::Width(), Screen::Height()) <= 0) return false;
    const int ratio = std::max(Screen::Width(), Screen::Height()) / std::min(Screen::Width(), Screen::Height());
    return DeviceDiagonalSizeInInches() > 6.5 && ratio < 2;
}

}  // namespace game::DeviceTypeChecker
