/*
 * Builds the progress record of one block and renders it as readable text for logging.
 */
#include "digging/level/mining_progress_data.h"

#include <fmt/format.h>

namespace game {

// Leaves progreesPercentage at its default of 0, so a nonzero share has to be assigned after
// construction.
MiningProgressData::MiningProgressData(int areaIndex, int locationIndex, int progressCount, bool pinProgress,
                                       int experienceReward)
    : areaIndex(areaIndex),
      locationIndex(locationIndex),
      progressCount(progressCount),
      pinProgress(pinProgress),
      experienceReward(experienceReward) {}

std::string MiningProgressData::Log() const {
    return fmt::format("area index {}\nprogress percentage{}\nlocation index {}\nprogress count {}\npin progress {}",
                       areaIndex, progreesPercentage, locationIndex, progressCount, pinProgress);
}

}  // namespace game
