// The gym's quest, and its tutorial: the equipment first, then the machine that wants what the player carries.

#include "content/flags.h"
#include "content/scenes/gym/gym.h"
#include "content/scenes/gym/gym_plan.h"
#include "content/templates/onboarding.h"
#include "content/templates/quest_signs.h"
#include "engine/engine.h"
#include "firstplay/tutorials/level_gym_onboarding_handler.h"
#include "idle/storages/output_storage.h"
#include "quests/core/quest_item_canvas.h"
#include "quests/gym/gym_quest.h"

namespace content {
namespace {

using namespace gym_plan;

void AddQuest(GymLevel& gym) {
    engine::SceneObject& object = gym.scene.Add("GymQuest", kQuestSign);
    auto& quest = object.AddComponent<game::GymQuest>();
    quest.type = game::QuestType::Gym;
    quest.gameStateInvoker = flags::AddInvoker(object, "gym_quest");
    gym.references.questItems.emplace_back(quest);
    FurnishQuestSign(object.AddComponent<game::CustomerQuestCanvas>(), game::QuestType::Gym,
                     kRoomQuestSignUnitsPerMetre);
}

void AddTutorial(GymLevel& gym) {
    engine::SceneObject& root = gym.scene.Add("GymTutorial");
    auto& tutorial = root.AddComponent<game::LevelGymOnboardingHandler>();
    gym.references.onboardingBaseHandler = tutorial;
    tutorial.invoker = flags::AddInvoker(root, "gym_tutorial_done");
    tutorial.eventId = "gym";
    tutorial.stacker = gym.stack;
    tutorial.items = gym.machines;
    // The first machine asks for dumbbells, and the stand is in sight from the door.
    tutorial.producerShow = ArrowsTo("dumbbells", gym.sources.front()->GetTransform());
}

}  // namespace

void AddGymGuidance(GymLevel& gym) {
    AddQuest(gym);
    AddTutorial(gym);
}

}  // namespace content
