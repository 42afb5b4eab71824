#pragma once

#include <vector>

#include "digging/mining/look_direction.h"
#include "foundation/scenes/scene_type.h"
#include "idle/economy/idle_item.h"

namespace engine {
class AudioClip;
}

namespace game {

class UpgradeData;

enum class MineToolType { OneHanded, DualWielding, Drill1, Drill2 };

/// The timing of the swing in one direction.
struct MineAnimationPair {
    LookDirection direction = LookDirection::Up;
    float duration = 0;
    /// Seconds until the hit.
    float delay = 0;
};

/// The definition of a pickaxe or drill.
class MineToolItem : public IdleItem {
public:
    engine::Ref<UpgradeData> upgradeData;
    MineAnimationPair ladderAnim;
    std::vector<MineAnimationPair> pairs;
    /// Played in turn.
    std::vector<std::shared_ptr<engine::AudioClip>> hitSounds;
    float colliderSize = 0.5f;
    float duelWieldingSize = 0.6f;
    bool isUnlockedForFree = false;
    /// From 0.
    int rarity = 0;
    /// Whether the tool is wielded twice once the level `dualWieldingScene` is unlocked.
    bool dualWieldingOnLevel = false;
    SceneType dualWieldingScene = SceneType::Dig;
    MineToolType equipmentType = MineToolType::OneHanded;
    bool canJump = true;

    bool IsDrill() const { return equipmentType == MineToolType::Drill1 || equipmentType == MineToolType::Drill2; }
    bool IsDualWielding() const;
    /// How far a hit reaches.
    float ColliderSize() const { return IsDualWielding() ? duelWieldingSize : colliderSize; }
    /// Null when the tool has no swing in that direction.
    const MineAnimationPair* GetPair(LookDirection direction, bool onLadder) const;
    /// Reports that the tool has been upgraded to this level.
    void SendEvent(int level) const;
};

}  // namespace game
