/*
 * Turns the dig's saved record into readable text and lists its fields for storage.
 */
#include "digging/level/prison_level_data.h"

#include <fmt/format.h>

#include "engine/data/json.h"

namespace game {

// Percentages print as stored, so half shows as 0.5. The two room lists are left out.
std::string PrisonLevelData::Log() const {
    return fmt::format(
        "PRISON LEVEL DATA\nRoom Index: {}\nArea Index: {}\nStage Index: {}\nLast Segment %: {}\nStage Clear %: {}\n"
        "Level Clear %: {}\nCleared Stages: {}",
        roomIndex, areaIndex, stageIndex, lastSegmentPercentage, stageClearPercentage, levelClearPercentage,
        fmt::join(clearedStages, ", "));
}

// The names are the storage keys: change one, and records saved under the old name no longer match
// it.
void PrisonLevelData::Fields(engine::FieldList& f) {
    f("roomIndex", roomIndex);
    f("areaIndex", areaIndex);
    f("stageIndex", stageIndex);
    f("lastSegmentPercentage", lastSegmentPercentage);
    f("stageClearPercentage", stageClearPercentage);
    f("levelClearPercentage", levelClearPercentage);
    f("clearedStages", clearedStages);
    f("availableRooms", availableRooms);
    f("clearedRooms", clearedRooms);
}

}  // namespace game
