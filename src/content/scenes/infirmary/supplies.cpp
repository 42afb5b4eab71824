// The medicine shelves that the patients' things are taken from, the bin, and the piles where the beds pay.

#include <fmt/format.h>

#include "content/art/props/infirmary_props.h"
#include "content/art/ui_kit.h"
#include "content/economy/currencies.h"
#include "content/scenes/infirmary/infirmary.h"
#include "content/scenes/infirmary/infirmary_plan.h"
#include "content/templates/carrying.h"
#include "content/templates/storages.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "prison/money/currency_spawner.h"

namespace content {
namespace {

using namespace currencies;
using namespace infirmary_plan;
using engine::SceneObject;

/// One at a time is handed out, so that a passing hand takes one and a lingering one takes more.
constexpr int kShelfCapacity = 1;
/// From where one stands to the shelf against the wall.
constexpr float kReach = 1.35f;

struct Supply {
    const char* name;
    const char* currency;
    engine::MeshPtr (*counter)();
};

constexpr Supply kSupplies[] = {{"Pills", kPills, props::PillCabinet},
                                {"Bandages", kBandage, props::BandageTrolley},
                                {"Water", kWater, props::WaterCooler}};

game::OutputStorage& AddShelf(SceneObject& root, size_t index) {
    const Supply& supply = kSupplies[index];
    // Its user faces the wall, and the counter faces its user.
    SceneObject& object = root.AddChild(supply.name, kSources[index], {0, -90, 0});
    auto& source = AddInfiniteSource(object, {.currencies = {supply.currency},
                                              .capacity = kShelfCapacity,
                                              .id = "InfirmarySupply",
                                              .pileAt = {0, props::kSupplySpot.y, kReach - props::kSupplySpot.z},
                                              .hasStand = false,
                                              .hasLabel = false,
                                              .zoneSize = {1.4f, 1.0f}});
    // What it holds, over the counter, for those who look for it across the ward.
    SceneObject& sign = AddBillboard(object, "Sign", {0, 1.9f, kReach});
    const auto icon = kit::Icon(kit::WorldCanvas(sign, "Canvas", {0, 0}, 110), "money", 56).At(kit::align::kCenter);
    icon->SetSprite(currencies::Get(supply.currency).icon);
    SceneObject& counter = object.AddChild("Counter", {0, 0, kReach}, {0, 180, 0});
    counter.AddComponent<engine::MeshRenderer>().mesh = supply.counter();
    auto& block = counter.AddComponent<engine::BoxCollider>();
    block.SetSize(props::kSupplySize);
    block.SetCenter({0, props::kSupplySize.y / 2, 0});
    return source;
}

}  // namespace

void AddInfirmarySupplies(InfirmaryLevel& infirmary) {
    SceneObject& root = infirmary.scene.Add("Supplies");
    for (size_t i = 0; i < kSources.size(); ++i) infirmary.sources.emplace_back(AddShelf(root, i));
    infirmary.trashBin =
        AddTrashBin(root.AddChild("InfirmaryBin", kBin, {0, -90, 0}), {kPills, kBandage, kWater, kPotion});
    // A bin for clinical waste.
    infirmary.trashBin->GetTransform().Find("Bin/Model")->GetComponent<engine::MeshRenderer>()->mesh =
        props::ClinicalBin();

    infirmary.moneyPile = AddMoneyPile(infirmary.scene.Add("WardMoney", kMoneyPile), "infirmary_money");
}

}  // namespace content
