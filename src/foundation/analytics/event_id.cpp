/*
 * Builds event ids from the shared words, numbers and the player's progress. The day-count ids
 * read the day anew on each call, so the same index gives d5x2 on day 5 and d6x2 on day 6.
 */
#include "foundation/analytics/event_id.h"

#include <fmt/format.h>

#include "foundation/levels/level_extensions.h"
#include "foundation/saving/persist_manager.h"

namespace game::EventId {

std::string Block() { return LevelExtensions::IsUnlocked(SceneType::Dig2) ? "block_b" : "block_a"; }
// Needs the PersistManager instance. A saved counter of 0 at level index 1 gives day 1.
int DayCount() { return PersistManager::Instance()->DayCount() + LevelIndexHandler::LevelIndex(); }

std::string GenerateHardWallId(int index) { return CombineWithSeparatorBase(HardWall, std::to_string(index)); }
std::string GenerateProgressId(int pre, int post) { return fmt::format("{}{}{}{}", Stage, pre, SeparatorStage, post); }
std::string GenerateDiamondId(int value) { return GenerateOneTimeEventId(Stage, Gem, std::to_string(value)); }
std::string GenerateSimpleDay(int index) { return DayShort + std::to_string(index); }

std::string GenerateDayWithoutDayId(char key, int index) {
    return fmt::format("{}{}{}{}", key, DayCount(), SeparatorStage, index);
}

std::string GenerateDayCountId(int index) { return GenerateDayWithoutDayId(DayShort, index); }
std::string GenerateDayCountId(const std::string& id, int index) { return id + GenerateDayCountId(index); }

// Adds no underscore, so as one part of a service name it uses up none of the four allowed.
std::string GenerateServiceDayCountId(const std::string& id, int index) {
    return fmt::format("{}{}{}{}", id, DayCount(), DayShortService, index);
}

std::string CombineWithSeparatorBase(const std::string& pre, const std::string& post) {
    return pre + SeparatorBase + post;
}

std::string CombineWithSeparatorService(const std::string& pre, const std::string& post) {
    return pre + SeparatorService + post;
}

}  // namespace game::EventId
