#include "digging/mining/mining_animation_data.h"

#include <stdexcept>

#include "idle/economy/mine_tool_item.h"

namespace game {

std::string MiningAnimationData::GetAnimationKey(LookDirection lookDirection, bool useLadder,
                                                 MineToolType equipmentType, int frontIndex) {
    if (useLadder) {
        if (equipmentType == MineToolType::Drill1) return "LeftHand";
        return IsDualWielding(equipmentType) ? "UpBothHand" : "LadderDig";
    }
    switch (lookDirection) {
        case LookDirection::Up: return IsDualWielding(equipmentType) ? "UpBothHand" : "Up";
        case LookDirection::Right:
        case LookDirection::Left: return "Front" + std::to_string(frontIndex + 1);
        case LookDirection::Down: return "Down";
    }
    throw std::invalid_argument("there is no swing in that direction");
}

std::string MiningAnimationData::GetLadderAnimationKey(bool useLadder, bool useSlip) {
    if (!useLadder) return "Idle";
    return useSlip ? "LadderSlip" : "None";
}

bool MiningAnimationData::IsDualWielding(MineToolType type) { return type == MineToolType::DualWielding; }

}  // namespace game
