// The quarry's tutorial: the rocks to hit, and the cart once the player's hands are full.

#include "content/flags.h"
#include "content/scenes/quest_mine/quest_mine.h"
#include "content/templates/onboarding.h"
#include "engine/engine.h"
#include "firstplay/tutorials/level_mine_onboarding_handler.h"
#include "idle/storages/input_storage.h"
#include "quests/quest_mine/mine_cart.h"
#include "quests/quest_mine/resource_container.h"

namespace content {

void AddQuestMineGuidance(QuestMineLevel& mine) {
    engine::SceneObject& root = mine.scene.Add("MineTutorial");
    auto& tutorial = root.AddComponent<game::LevelMineOnboardingHandler>();
    mine.references.onboardingBaseHandler = tutorial;
    tutorial.invoker = flags::AddInvoker(root, "mine_tutorial_done");
    tutorial.eventId = "quest_mine";
    tutorial.stacker = mine.stack;
    tutorial.resourceHitController = mine.reach;
    // Both are in sight from where the player comes in, so the arrows are enough.
    tutorial.blockShow = ArrowsTo("rocks", mine.rocks.front()->GetTransform());
    tutorial.cartShow = ArrowsTo("cart", mine.cart->storage->GetTransform());
}

}  // namespace content
