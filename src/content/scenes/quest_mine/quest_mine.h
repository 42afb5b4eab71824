#pragma once

#include <vector>

#include "content/scenes/level.h"

namespace game {
class IdleStack;
class MapChangePoint;
class MineCart;
class Onboarding;
class ResourceContainer;
class ResourceHitController;
}  // namespace game

namespace content {

/// The quarry while it is being built: what the earlier steps have made, for the later ones to wire themselves to.
struct QuestMineLevel : Level {
    engine::Ref<game::MapChangePoint> exit;
    /// The arrows and the camera shows.
    engine::Ref<game::Onboarding> onboarding;
    /// The player's reach, and the stack that carries his ore.
    engine::Ref<game::ResourceHitController> reach;
    engine::Ref<game::IdleStack> stack;

    /// The first is the nearest to the way in.
    std::vector<engine::Ref<game::ResourceContainer>> rocks;
    engine::Ref<game::MineCart> cart;
};

void FurnishQuestMine(Level& level);

// The stages of the work, each in a file of its own.
void AddQuestMineCave(QuestMineLevel& mine);
/// The player's pick, his reach and the hands that gather ore.
void AddQuestMineMiner(QuestMineLevel& mine);
void AddQuestMineRocks(QuestMineLevel& mine);
/// The cart on its rails, its money and the quest that it counts for.
void AddQuestMineCart(QuestMineLevel& mine);
/// The gang's spawner and its slots.
void AddQuestMineGang(QuestMineLevel& mine);
/// The quarry's tutorial. Everything that it points at is in place by then.
void AddQuestMineGuidance(QuestMineLevel& mine);
/// The points of the timed rewards, and the setters of the big pick and the grown-back rock.
void AddQuestMineRewards(QuestMineLevel& mine);

}  // namespace content
