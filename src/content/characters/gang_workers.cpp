#include "content/characters/gang_workers.h"

#include <stdexcept>
#include <string>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/characters/body.h"
#include "content/economy/currencies.h"
#include "content/quests/quest_lists.h"
#include "content/templates/carrying.h"
#include "content/templates/cleaning.h"
#include "content/templates/gang.h"
#include "content/templates/rock_reach.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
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
#include "quests/gang_workers/mine_gang_worker.h"
#include "quests/quest_mine/resource_hit_controller.h"

namespace content {
namespace {

/// A little slower than the player, who should stay the quickest hand in the room.
constexpr float kWalkSpeed = 3.5f;
/// Seconds a canteen worker needs to wipe a table.
constexpr float kWipeDuration = 0.25f;
/// A washer's load.
constexpr int kCarried = 4;

/// Woven, open at the top, and hung on the back where the stack of ore rises out of it.
engine::MeshPtr BasketMesh() {
    using namespace palette;
    MeshBuilder m;
    m.Cone(0.22f, 0.42f, kWood, 10, 0.3f).At(0, -0.1f, 0);
    m.Torus(0.29f, 0.035f, kWoodDark, 10, 4).At(0, 0.32f, 0);
    m.Torus(0.25f, 0.03f, kWoodDark, 10, 4).At(0, 0.06f, 0);
    m.Rod({0.14f, 0.3f, 0.24f}, {0.14f, -0.05f, 0.3f}, 0.025f, kWoodDark).MirrorX();
    return m.Build("Basket");
}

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

        // A place that it clears of its trash it wipes too, standing where it took the trash. It walks off as soon as
        // the plate is in its hands, about half a second after stepping into the table's volume, so the wipe has to
        // be done well within that, or the table stays dirty with nothing to bring anyone back to it.
        AddCleaning(root, worker.characterAnimator).cleaner->duration = kWipeDuration;
    });
}

engine::Template& MineGangWorker(const MineWorkerSpec& spec) {
    const std::string ore(spec.ore);
    return engine::Template::Define("MineGangWorker", [spec, ore](engine::SceneObject& root) {
        auto& worker = root.AddComponent<game::MineGangWorker>();
        // The ore rides on its back, so that its arms are free to swing.
        AddCharacterBody(worker, game::CharacterType::AI, kWalkSpeed);
        worker.stacker = AddStack(root, {.currencies = {ore}, .isFront = false, .capacity = kCarried});
        worker.stackActionHelper = worker.stacker->GetComponent<game::StackActionHelper>();
        worker.gangIndicatorController = AddGangMarker(root);
        AddItemHandler(root, *worker.stacker, {ore}, spec.gatherReach);

        worker.magnitudeSetter = root.AddComponent<game::AnimatorMagnitudeSetterUpdated>();
        // It stands still at its rock, so nothing that it carries may stop the swing.
        worker.resourceHitController = AddRockReach(worker, spec.swing);
        worker.resourceHitController->hasStacker = false;
        worker.resourceHitController->stacker = worker.stacker;

        engine::SceneObject& basket = root.AddChild("Basket");
        basket.AddChild("Model", {0, 0, -0.2f}).AddComponent<engine::MeshRenderer>().mesh = BasketMesh();
        worker.basket = basket.GetTransform();
    });
}

}  // namespace content
