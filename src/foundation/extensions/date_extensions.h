#pragma once

#include <string_view>

#include "engine/data/date_time.h"

/// All of these use the local clock.
namespace game::DateExtensions {

inline engine::DateTime TargetDate(int hours) { return engine::DateTime::Now().AddHours(hours); }

inline bool IsMoreThanHours(int hours, engine::DateTime date) {
    return (engine::DateTime::Now() - date).TotalHours() > hours;
}

/// The date from which a wait of `hours` + 1 hours has `amount` seconds left to run.
inline engine::DateTime SetRemainingSeconds(int hours, int amount) {
    return engine::DateTime::Now().AddHours(-hours - 1).AddSeconds(amount);
}

/// The pattern in which countdowns are shown.
constexpr std::string_view DateFormat() { return R"(hh\:mm\:ss)"; }

}  // namespace game::DateExtensions
