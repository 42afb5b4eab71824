#include "content/characters/gang_workers.h"

#include <stdexcept>
#include <string>

#include "content/characters/body.h"
#include "content/economy/currencies.h"
#include "content/quests/quest_lists.h"
#include "content/templates/carrying.h"
#include "content/templates/gang.h"
#include "engine/engine.h"
#include "idle/stacks/idle_stack.h"
#include "idle/stacks/stack_listeners.h"
#include "prison/gang/gang_indicators.h"
#include "quests/cleaning/clean_animation_handler.h"
#include "quests/cleaning/table_cleaner.h"
#include "quests/core/quest_data_asset.h"
#include "quests/gang_workers/food_gang_worker.h"
#include "quests/gang_workers/food_worker_logic_handler.h"
#include "quests/gang_workers/laundry_gang_worker.h"
#include "quests/gang_workers/laundry_worker_logic_handler.h"

namespace content {
namespace {

/// A little slower than the player, who should stay the quickest hand in the room.
constexpr float kWalkSpeed = 3.5f;
/// A washer's load.
constexpr int kCarried = 4;

}  // namespace

void FurnishGangWorker(game::GangWorker& worker, const std::vector<std::string_view>& carried) {
    engine::SceneObject& root = worker.GetObject();
    AddCharacterBody(worker, game::CharacterType::AI, kWalkSpeed);
    worker.stacker = AddStack(root, {.currencies = carried, .capacity = kCarried});
    worker.stackActionHelper = worker.stacker->GetComponent<game::StackActionHelper>();
    worker.gangIndicatorController = AddGangMarker(root);
}

engine::Template& LaundryGangWorker() {
    return engine::Template::Define("LaundryGangWorker", [](engine::SceneObject& root) {
        using namespace currencies;
        auto& worker = root.AddComponent<game::LaundryGangWorker>();
        FurnishGangWorker(worker, {kDirtyClothes, kCleanClothes, kIronedClothes});

        auto& handler = root.AddComponent<game::LaundryWorkerLogicHandler>();
        handler.dirty = Get(kDirtyClothes);
        handler.clean = Get(kCleanClothes);
        handler.cleanIroned = {Get(kIronedClothes)};
        handler.ironQuestData = QuestKind(game::QuestType::IronClothes);
        worker.logicHandler = handler;
    });
}

engine::Template& CanteenGangWorker(const std::vector<std::string_view>& foods, std::string_view trash) {
    if (foods.empty()) throw std::invalid_argument("A canteen worker needs at least one food to carry.");
    std::vector<std::string> ids(foods.begin(), foods.end());
    ids.emplace_back(trash);
    return engine::Template::Define("CanteenGangWorker", [ids](engine::SceneObject& root) {
        auto& worker = root.AddComponent<game::FoodGangWorker>();
        FurnishGangWorker(worker, {ids.begin(), ids.end()});

        auto& handler = root.AddComponent<game::FoodWorkerLogicHandler>();
        handler.firstCurrency = currencies::Get(ids.front());
        handler.trashCurrency = currencies::Get(ids.back());
        worker.logicHandler = handler;

        // A place that it clears of its trash it wipes too, standing where it took the trash.
        auto& cleaner = root.AddComponent<game::TableCleaner>();
        auto& wiping = root.AddComponent<game::CleanAnimationHandler>();
        wiping.characterAnimator = worker.characterAnimator;
        wiping.cleaner = cleaner;
    });
}

}  // namespace content
