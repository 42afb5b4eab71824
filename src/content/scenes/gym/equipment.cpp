// The stands that the trainees' equipment is taken from, the bin, and the pile where the machines pay.

#include "content/art/props/gym_props.h"
#include "content/art/props/infirmary_props.h"
#include "content/economy/currencies.h"
#include "content/scenes/gym/gym.h"
#include "content/scenes/gym/gym_plan.h"
#include "content/templates/carrying.h"
#include "content/templates/storages.h"
#include "engine/engine.h"
#include "prison/money/currency_spawner.h"

namespace content {
namespace {

using namespace currencies;
using namespace gym_plan;

// The order matters: the tutorial points its arrow at the first source and calls it the dumbbells.
// A stand put before them would send new players to the wrong place.
const SupplyStand kStands[] = {
    {"Dumbbells", kDumbbell, props::GymDumbbellStand, props::kStandSize, 0.9f, 0.1f, 2.0f},
    {"Gloves", kGloves, props::GloveRack, props::kStandSize, 0.95f, 0.1f, 2.0f},
    {"Water", kWater, props::WaterCooler, props::kSupplySize, props::kSupplySpot.y, 0.1f, 2.0f}};

}  // namespace

void AddGymEquipment(GymLevel& gym) {
    engine::SceneObject& root = gym.scene.Add("Equipment");
    AddSupplyStands(gym, root, kStands, "GymEquipment");
    // The bin lists the same three goods as the stands. A new stand's goods must be added here as
    // well, or the bin will not have them on its list.
    gym.trashBin = AddTrashBin(root.AddChild("GymBin", kBin, {0, -90, 0}), {kDumbbell, kGloves, kWater});
    gym.moneyPile = AddMoneyPile(gym.scene.Add("GymMoney", kMoneyPile), "gym_money");
}

}  // namespace content
