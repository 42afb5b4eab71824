/*
 * Defines the records for the player and the hired worker and gathers the lists of characters and
 * buildings that the economy hands to the inventory's references. Records are defined under their
 * ids, and the buildings are collected from the item lists of the separate work rooms.
 */
#include "content/economy/definitions.h"

#include "content/art/icons.h"
#include "content/characters/workers.h"
#include "content/economy/currencies.h"
#include "content/economy/upgrades.h"
#include "content/scenes/canteen/tuning.h"
#include "content/scenes/gym/gym.h"
#include "content/scenes/infirmary/infirmary.h"
#include "content/scenes/laundry/laundry.h"

namespace content::definitions {

// It has no template, or the work rooms would spawn a second player as a hired hand.
game::PlayerItem& Player() {
    return engine::Assets::Define<game::PlayerItem>(upgrades::kPlayer, [](game::PlayerItem& item) {
        item.id = upgrades::kPlayer;
        item.title = "You";
    });
}

game::WorkerItem& Worker() {
    return engine::Assets::Define<game::WorkerItem>(upgrades::kWorker, [](game::WorkerItem& item) {
        item.id = upgrades::kWorker;
        item.title = "Helper";
        item.icon = icons::Get("worker");
        item.objectTemplate = WorkerTemplate();
        item.purchaseCount = 3;
        item.cost = {.currency = currencies::Get(currencies::kMoney), .amount = 150};
        // Comes last because it works on the cost, which has to be set by then.
        item.InitCostAmounts();
    });
}

std::vector<engine::Ref<game::CharacterItem>> Characters() { return {Player(), Worker()}; }

std::vector<engine::Ref<game::BuildingItem>> Buildings() {
    // Laundry items come first, then canteen, infirmary and gym. A new room's items must be
    // appended here too.
    std::vector<engine::Ref<game::BuildingItem>> items = LaundryItems();
    for (const auto& item : CanteenItems()) items.push_back(item);
    for (const auto& item : InfirmaryItems()) items.push_back(item);
    for (const auto& item : GymItems()) items.push_back(item);
    return items;
}

}  // namespace content::definitions
