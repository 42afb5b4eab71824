#pragma once

namespace game::DeviceTypeChecker {

/// A screen of more than 6.5 inches whose sides are less than 2:1.
bool IsTablet();

}  // namespace game::DeviceTypeChecker
