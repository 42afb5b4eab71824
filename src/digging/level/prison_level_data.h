#pragma once

#include <string>
#include <vector>

namespace engine {
class FieldList;
}

namespace game {

/// The saved progress of the dig. Percentages run from 0 to 1.
struct PrisonLevelData {
    int roomIndex = 0;   // The room that the player holds.
    int areaIndex = 0;   // The area being dug.
    int stageIndex = 0;  // Stage pins passed in that area.
    float lastSegmentPercentage = 0;
    float stageClearPercentage = 0;
    float levelClearPercentage = 0;
    std::vector<int> clearedStages;
    std::vector<int> availableRooms;  // Reached, but not yet claimed.
    std::vector<int> clearedRooms;

    std::string Log() const;
    void Fields(engine::FieldList& f);
};

}  // namespace game
