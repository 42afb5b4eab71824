// The chute, the washers and the ironing tables, with their prices.

#include "content/economy/currencies.h"
#include "content/scenes/laundry/laundry.h"
#include "content/scenes/laundry/laundry_plan.h"
#include "content/screens/upgrade_screens.h"
#include "content/templates/buildings.h"
#include "content/templates/storages.h"
#include "content/templates/zones.h"
#include "engine/engine.h"
#include "idle/buildings/building_upgrade_popup.h"
#include "idle/buildings/converter.h"
#include "idle/buildings/producer.h"
#include "idle/economy/building_item.h"
#include "idle/economy/idle_persist_data.h"
#include "presentation/ui/popup.h"
#include "quests/gang_workers/laundry_worker_logic_handler.h"

namespace content {
namespace {

using namespace laundry_plan;
using engine::SceneObject;
using game::BuildingUpgradeType;

// One step of a washer's upgrade: its price, and the whole duration of a wash at that level, not
// the time saved.
struct SpeedLevel {
    int price;
    float seconds;
};

/// The first of each kind is never paid for.
constexpr int kWasherPrices[kWashers.size()] = {1, 60, 220};
// Sized by the plan. A table added there without a price here would get a price of zero, as C++
// fills the rest of the array, while a price too many does not compile.
constexpr int kIronerPrices[kIroners.size()] = {1, 140};
constexpr int kWasherLoad = 4;
constexpr float kWashSeconds = 4;
// Follows on from kWashSeconds: a wash goes from 4 seconds to 3, 2 and then 1.2.
constexpr SpeedLevel kWasherLevels[] = {{40, 3}, {90, 2}, {160, 1.2f}};

game::BuildingItem& Chute() { return ChuteItem("chute", 1, 0.9f, 8); }

// Names count from one, so index 0 is "ironer1". The washers' names are made in the same way.
game::BuildingItem& Ironer(size_t index) {
    return MachineItem(fmt::format("ironer{}", index + 1), kIronerPrices[index]);
}

// Both LaundryItems and AddLaundryMachines call this for the same index, so what it sets must
// depend on the index alone.
game::BuildingItem& Washer(size_t index) {
    game::BuildingItem& item = MachineItem(fmt::format("washer{}", index + 1), kWasherPrices[index]);
    game::IdleLevelUpgrade levels;
    for (const auto [price, seconds] : kWasherLevels) {
        // Levels are paid for in the same currency as the machine itself.
        levels.list.emplace_back(game::Cost{.currency = item.cost.currency, .amount = price}, seconds);
    }
    item.produceDuration = kWashSeconds;
    item.upgrades.TryAdd(BuildingUpgradeType::ProduceDuration, levels);
    return item;
}

// Puts a spot before the washer that opens its popup for whoever stands there. The popup and the
// spot take their names from the washer's object, so those names must differ between washers.
void SellSpeed(LaundryLevel& laundry, game::Converter& washer) {
    const std::string name = washer.GetObject().Name();
    auto& shop = upgrade_screens::BuildingPopup(*laundry.popups, name + "Popup", "Washer", std::ssize(kWasherLevels),
                                                "Washes every load faster");
    shop.building = washer;
    shop.upgradeType = BuildingUpgradeType::ProduceDuration;

    SceneObject& spot = AddOpenPart(washer, name + "Upgrade", {0.5f, 0, 3.1f});
    OpenWhileStandingOn(AddWaitZone(spot, {.icon = "upgrade", .duration = 0.7f, .size = 1.25f}), *shop.popup);
    // The duration is read from the saved data whenever the washer becomes full, so a level bought
    // in the meantime is taken up at the next full load.
    washer.onFull.AddAuthored(&washer, [&washer] { washer.duration = washer.persistData->produceDuration; });
}

}  // namespace

std::vector<engine::Ref<game::BuildingItem>> LaundryItems() {
    std::vector<engine::Ref<game::BuildingItem>> items{Chute()};
    for (size_t i = 0; i < kWashers.size(); ++i) items.emplace_back(Washer(i));
    for (size_t i = 0; i < kIroners.size(); ++i) items.emplace_back(Ironer(i));
    return items;
}

// Comes before the counters, gang and guidance, which use the lists filled here. The chute's pile
// goes in first, as the tutorial expects.
void AddLaundryMachines(LaundryLevel& laundry) {
    SceneObject& root = laundry.scene.Add("Machines");
    auto& chute = AddLaundryChute(root.AddChild("Chute", kChute), {.item = Chute(), .isUnlocked = true});
    laundry.dirtyPiles.emplace_back(chute.outputStorage);

    for (size_t i = 0; i < kWashers.size(); ++i) {
        // The first washer is there from the start and the second is on offer. The third is
        // neither, and comes up through the second's nextBuildings.
        const BuildingSpec spec{.item = Washer(i), .isAvailable = i == 1, .isUnlocked = i == 0};
        SceneObject& object = root.AddChild(fmt::format("Washer{}", i + 1), kWashers[i]);
        SellSpeed(laundry, *laundry.washers.emplace_back(AddWasher(object, spec, kWasherLoad, kWashSeconds)));
    }
    for (size_t i = 0; i < kIroners.size(); ++i) {
        SceneObject& object = root.AddChild(fmt::format("Ironer{}", i + 1), kIroners[i]);
        laundry.ironers.emplace_back(AddIroningTable(object, {.item = Ironer(i), .isUnlocked = i == 0}));
        // Both ironing tables share one id, by which the gang's workers know an ironing input from
        // the counters.
        laundry.ironers.back()->inputStorage->id = game::LaundryWorkerLogicHandler::IronStorageId;
    }
    // Has to wait until both loops are done, since it links the second washer to the second
    // ironing table as well as to the third washer.
    laundry.washers[1]->nextBuildings = {laundry.ironers[1], laundry.washers[2]};

    // Six buildings in all: the chute, three washers and two ironing tables.
    std::vector<engine::Ref<game::Building>> buildings{chute};
    for (const auto* kind : {&laundry.washers, &laundry.ironers})
        buildings.insert(buildings.end(), kind->begin(), kind->end());
    AddBuildingManager(root, buildings);

    AddTrashBin(root.AddChild("LaundryBin", kBin, {0, 90, 0}),
                {currencies::kDirtyClothes, currencies::kCleanClothes, currencies::kIronedClothes});
}

}  // namespace content
