/*
 * Loads the canteen's numbers from canteen.json, checks them, and turns its rows into building
 * items. The item functions all read through CanteenTuningFile, so they work on checked data and
 * share one copy of it. StationItem also carries the storage upgrades over, and CanteenItems
 * gathers the stations and then the desks.
 */
#include "content/scenes/canteen/tuning.h"

#include <stdexcept>

#include "content/scenes/canteen/canteen_plan.h"
#include "content/templates/buildings.h"
#include "engine/data/asset_file.h"
#include "idle/economy/building_item.h"

namespace content {

const CanteenTuning& CanteenTuningFile() {
    // The lambda runs on the first call only. If it throws, the static stays unset and the next
    // call reads the file again.
    static const CanteenTuning tuning = [] {
        auto file = engine::ReadAssetFile<CanteenTuning>("canteen.json");
        if (std::ssize(file.stations) != canteen_plan::kFoodCount || std::ssize(file.desks) != canteen_plan::kDeskCount)
            throw std::runtime_error("canteen.json: there are four stations and four desks");
        for (const auto& station : file.stations) {
            if (station.capacity < 1 || station.cookSeconds <= 0)
                throw std::runtime_error("canteen.json: " + station.id + " needs a capacity and a time to cook");
        }
        // Equal waits are allowed: 3 and 3 pass, 3 and 2 throw.
        if (file.lineLength < 1 || file.shortestWait <= 0 || file.longestWait < file.shortestWait)
            throw std::runtime_error("canteen.json: the line needs a length and waits");
        return file;
    }();
    return tuning;
}

game::BuildingItem& StationItem(size_t index) {
    const CanteenTuning::Station& station = CanteenTuningFile().stations.at(index);
    game::BuildingItem& item = MachineItem(station.id, station.price);
    item.outputCapacity = station.capacity;
    item.produceDuration = station.cookSeconds;
    // The item may have been set up by an earlier call, as both AddStation and CanteenItems come
    // here. The test keeps its levels from being added twice.
    if (!station.levels.empty() && !item.upgrades.contains(game::BuildingUpgradeType::OutputCapacity)) {
        game::IdleLevelUpgrade levels;
        for (const auto [price, capacity] : station.levels) {
            // A level is paid for in the same currency as the station itself.
            levels.list.emplace_back(game::Cost{.currency = item.cost.currency, .amount = price},
                                     static_cast<float>(capacity));
        }
        item.upgrades.TryAdd(game::BuildingUpgradeType::OutputCapacity, levels);
    }
    return item;
}

game::BuildingItem& DeskItem(size_t index) {
    const CanteenTuning::Desk& desk = CanteenTuningFile().desks.at(index);
    return MachineItem(desk.id, desk.price);
}

std::vector<engine::Ref<game::BuildingItem>> CanteenItems() {
    std::vector<engine::Ref<game::BuildingItem>> items;
    for (size_t i = 0; i < canteen_plan::kFoodCount; ++i) items.emplace_back(StationItem(i));
    for (size_t i = 0; i < canteen_plan::kDeskCount; ++i) items.emplace_back(DeskItem(i));
    return items;
}

}  // namespace content
