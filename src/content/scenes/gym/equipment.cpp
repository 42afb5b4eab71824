// The stands that the trainees' equipment is taken from, and the pile where the machines pay.

#include "content/art/props/gym_props.h"
#include "content/art/props/infirmary_props.h"
#include "content/art/ui_kit.h"
#include "content/economy/currencies.h"
#include "content/scenes/gym/gym.h"
#include "content/scenes/gym/gym_plan.h"
#include "content/templates/carrying.h"
#include "content/templates/storages.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "idle/storages/input_storage.h"
#include "prison/money/currency_spawner.h"

namespace content {
namespace {

using namespace currencies;
using namespace gym_plan;
using engine::SceneObject;

/// One at a time is handed out, so that a passing hand takes one and a lingering one takes more.
constexpr int kStandCapacity = 1;
/// From where one stands to the stand against the wall.
constexpr float kReach = 1.35f;

struct Stand {
    const char* name;
    const char* currency;
    engine::MeshPtr (*counter)();
    engine::Vector3 size;
    float top;
};

const Stand kStands[] = {{"Dumbbells", kDumbbell, props::GymDumbbellStand, props::kStandSize, 0.9f},
                         {"Gloves", kGloves, props::GloveRack, props::kStandSize, 0.95f},
                         {"Water", kWater, props::WaterCooler, props::kSupplySize, props::kSupplySpot.y}};

game::OutputStorage& AddStand(SceneObject& root, size_t index) {
    const Stand& stand = kStands[index];
    // Its user faces the wall, and the stand faces its user.
    SceneObject& object = root.AddChild(stand.name, kSources[index], {0, -90, 0});
    auto& source = AddInfiniteSource(object, {.currencies = {stand.currency},
                                              .capacity = kStandCapacity,
                                              .id = "GymEquipment",
                                              .pileAt = {0, stand.top, kReach - 0.1f},
                                              .hasStand = false,
                                              .hasLabel = false,
                                              .zoneSize = {1.4f, 1.0f}});
    // What it holds, over it, for those who look for it across the hall.
    SceneObject& sign = AddBillboard(object, "Sign", {0, 2.0f, kReach});
    const auto icon = kit::Icon(kit::WorldCanvas(sign, "Canvas", {0, 0}, 110), "money", 56).At(kit::align::kCenter);
    icon->SetSprite(currencies::Get(stand.currency).icon);
    SceneObject& counter = object.AddChild("Counter", {0, 0, kReach}, {0, 180, 0});
    counter.AddComponent<engine::MeshRenderer>().mesh = stand.counter();
    auto& block = counter.AddComponent<engine::BoxCollider>();
    block.SetSize(stand.size);
    block.SetCenter({0, stand.size.y / 2, 0});
    return source;
}

}  // namespace

void AddGymEquipment(GymLevel& gym) {
    SceneObject& root = gym.scene.Add("Equipment");
    for (size_t i = 0; i < kSources.size(); ++i) gym.sources.emplace_back(AddStand(root, i));
    gym.trashBin = AddTrashBin(root.AddChild("GymBin", kBin, {0, -90, 0}), {kDumbbell, kGloves, kWater});
    gym.moneyPile = AddMoneyPile(gym.scene.Add("GymMoney", kMoneyPile), "gym_money");
}

}  // namespace content
