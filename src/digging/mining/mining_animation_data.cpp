/*
 * Picks the animator key for a swing or ladder pose; the ladder is checked before the look
 * direction, which then plays no part.
 */
#include "digging/mining/mining_animation_data.h"

#include <stdexcept>

#include "idle/economy/mine_tool_item.h"

namespace game {

std::string MiningAnimationData::GetAnimationKey(LookDirection lookDirection, bool useLadder,
                                                 MineToolType equipmentType, int frontIndex) {
    if (useLadder) {
        // Drill1 has its own ladder key, so it must be tested before the choice between dual
        // wielding and everything else.
        if (IsDrill1(equipmentType)) return "LeftHand";
        return IsDualWielding(equipmentType) ? "UpBothHand" : "LadderDig";
    }
    switch (lookDirection) {
        case LookDirection::Up: return IsDualWielding(equipmentType) ? "UpBothHand" : "Up";
        case LookDirection::Right:
        case LookDirection::Left: return FrontWithIndex(frontIndex);
        case LookDirection::Down: return "Down";
    }
    // Reached only off the ladder, by a value outside the four cases; on a ladder such a value has
    // already got a key.
    throw std::invalid_argument("there is no swing in that direction");
}

std::string MiningAnimationData::GetLadderAnimationKey(bool useLadder, bool useSlip) {
    if (!useLadder) return "Idle";
    return useSlip ? "LadderSlip" : "None";
}

// The index counts from 0 and the key from 1: 0 gives "Front1", 1 gives "Front2".
std::string MiningAnimationData::FrontWithIndex(int i) { return "Front" + std::to_string(i + 1); }

bool MiningAnimationData::IsDualWielding(MineToolType type) { return type == MineToolType::DualWielding; }
bool MiningAnimationData::IsDrill1(MineToolType type) { return type == MineToolType::Drill1; }
bool MiningAnimationData::IsDrill2(MineToolType type) { return type == MineToolType::Drill2; }

}  // namespace game
