#pragma once

#include <string>

namespace game {

/// What breaking one block means for the progress display. Written when the level is prepared.
struct MiningProgressData {
    MiningProgressData() = default;
    MiningProgressData(int areaIndex, int locationIndex, int progressCount, bool pinProgress, int experienceReward);

    int areaIndex = 0;
    float progreesPercentage = 0;  // Its share of the area; 0 in a closing stage.
    int locationIndex = 0;         // Its stage's position in the area.
    int progressCount = 0;         // Progress stages in the area; -1 in a closing stage.
    bool pinProgress = false;      // The last block of its stage.
    int experienceReward = 0;

    std::string Log() const;
};

}  // namespace game
