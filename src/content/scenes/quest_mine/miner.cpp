// The player as a miner: a pick in his hand while he swings, his reach, and the hands that gather ore.

#include "content/art/character/held_items.h"
#include "content/economy/currencies.h"
#include "content/scenes/quest_mine/quest_mine.h"
#include "content/scenes/quest_mine/tuning.h"
#include "content/templates/carrying.h"
#include "content/templates/effects.h"
#include "content/templates/rock_reach.h"
#include "digging/mining/player_tool_handler.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "prison/player/player_brain.h"
#include "quests/quest_mine/resource_hit_controller.h"

namespace content {

void AddQuestMineMiner(QuestMineLevel& mine) {
    const QuestMineTuning& tuning = QuestMineTuningFile();
    game::PlayerBrain& player = *mine.references.playerBrain;
    mine.stack = player.stacker;
    AddItemHandler(player.GetObject(), *player.stacker, {currencies::kOre}, tuning.playerGather);

    game::ResourceHitController& reach = AddRockReach(player, tuning.playerHit);
    reach.stacker = player.stacker;
    // The prison's tools stay put away in here: the pick comes out only to swing.
    engine::SceneObject& pick = player.toolHandler->rightHand->GetObject().AddChild("QuarryPick");
    // On a child of its own, so that a reward's tool can take its place in the hand.
    pick.AddChild("Iron").AddComponent<engine::MeshRenderer>().mesh = PickaxeMesh(palette::kIron);
    pick.SetActive(false);
    reach.hitEffects.effects = {effects::Activate(reach.GetObject(), {pick})};
    mine.reach = reach;
}

}  // namespace content
