#pragma once

#include <string>

namespace game {

enum class LookDirection;
enum class MineToolType;

/// The animator keys of swings and ladders.
class MiningAnimationData {
public:
    /// Sideways swings alternate between front indexes 0 and 1. Throws for a direction that is none of the four.
    static std::string GetAnimationKey(LookDirection lookDirection, bool useLadder, MineToolType equipmentType,
                                       int frontIndex);
    static std::string GetLadderAnimationKey(bool useLadder, bool useSlip);
    static std::string FrontWithIndex(int i);
    static bool IsDualWielding(MineToolType type);
    static bool IsDrill1(MineToolType type);
    static bool IsDrill2(MineToolType type);
};

}  // namespace game
