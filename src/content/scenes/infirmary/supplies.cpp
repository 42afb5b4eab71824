// The medicine shelves that the patients' things are taken from, the bin, and the piles where the beds pay.

#include "content/art/props/infirmary_props.h"
#include "content/economy/currencies.h"
#include "content/scenes/infirmary/infirmary.h"
#include "content/scenes/infirmary/infirmary_plan.h"
#include "content/templates/carrying.h"
#include "content/templates/storages.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "prison/money/currency_spawner.h"

namespace content {
namespace {

using namespace currencies;
using namespace infirmary_plan;

constexpr float kPile = props::kSupplySpot.y, kInset = props::kSupplySpot.z, kSign = 1.9f;
// The gang's list in gang.cpp and the bin's list below name the same three goods, so a new shelf
// needs an entry in both.
constexpr SupplyStand kShelves[] = {
    {"Pills", kPills, props::PillCabinet, props::kSupplySize, kPile, kInset, kSign},
    {"Bandages", kBandage, props::BandageTrolley, props::kSupplySize, kPile, kInset, kSign},
    {"Water", kWater, props::WaterCooler, props::kSupplySize, kPile, kInset, kSign}};

}  // namespace

// The bin's own look is put on by finding the child path Bin/Model under what AddTrashBin returns,
// so a child renamed there must be renamed here too.
void AddInfirmarySupplies(InfirmaryLevel& infirmary) {
    engine::SceneObject& root = infirmary.scene.Add("Supplies");
    AddSupplyStands(infirmary, root, kShelves, "InfirmarySupply");
    // The potion is listed though no shelf gives it out, since it comes as a reward.
    infirmary.trashBin =
        AddTrashBin(root.AddChild("InfirmaryBin", kBin, {0, -90, 0}), {kPills, kBandage, kWater, kPotion});
    // A bin for clinical waste.
    infirmary.trashBin->GetTransform().Find("Bin/Model")->GetComponent<engine::MeshRenderer>()->mesh =
        props::ClinicalBin();

    infirmary.moneyPile = AddMoneyPile(infirmary.scene.Add("WardMoney", kMoneyPile), "infirmary_money");
}

}  // namespace content
