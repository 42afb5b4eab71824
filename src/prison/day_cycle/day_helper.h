#pragma once

#include <string>

namespace game::DayHelper {

/// The days spent in both dig levels together.
int TotalDayCount();

/// "Day" or "Night", from the saved state.
std::string GetDayName();

}  // namespace game::DayHelper
