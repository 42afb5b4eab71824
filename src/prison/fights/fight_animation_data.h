#pragma once

#include <string_view>

namespace game {

class FightAnimationData {
public:
    /// The animator key of a blow. Fighters lead with the right.
    static std::string_view GetAttackIndex(int attackCount) {
        return attackCount % 2 != 0 ? "PunchLeft" : "PunchRight";
    }
};

}  // namespace game
