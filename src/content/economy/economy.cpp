/*
 * Puts the inventory, the cost manager and the upgrade manager on one root object and wires them
 * to the game's definitions. The inventory gets its references, event channels and amount flags
 * from helpers that each add a component and return it. Currencies, upgrades and channels are
 * named assets, so other code can ask for the same ones by name without going through the root.
 */
#include "content/economy/economy.h"

#include "content/characters/mine_tools.h"
#include "content/economy/currencies.h"
#include "content/economy/definitions.h"
#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "foundation/events/event_channel.h"
#include "foundation/remote/remote_config_data.h"
#include "idle/economy/currency_invoker.h"
#include "idle/economy/idle_events.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_references.h"
#include "idle/upgrades/cost_manager.h"
#include "idle/upgrades/upgrade_handlers.h"
#include "idle/upgrades/upgrade_manager.h"

namespace content {
namespace {

using namespace currencies;

// The name is the asset's key, so whoever asks first defines the channel and later callers share
// it. Nothing needs setting up, hence the empty function.
template <class Event>
Event& Channel(std::string_view name) {
    return engine::Assets::Define<Event>(name, [](Event&) {});
}

game::IdleReferences& AddReferences(engine::SceneObject& root) {
    auto& references = root.AddComponent<game::IdleReferences>();
    references.moneyCurrency = Get(kMoney);
    references.goldCurrency = Get(kGold);
    references.diamondCurrency = Get(kDiamond);
    references.keyCurrency = Get(kKey);
    references.capsuleCurrency = Get(kCapsule);
    references.rewardCurrency = Get(kRewarded);
    // The named fields above serve direct lookups, while this list holds the full set of
    // currencies.
    references.currencies = All();
    references.characters = definitions::Characters();
    references.buildings = definitions::Buildings();
    return references;
}

game::IdleEvents& AddEvents(engine::SceneObject& root) {
    auto& events = root.AddComponent<game::IdleEvents>();
    events.onCurrencyChange = channels::CurrencyChange();
    events.onBuildingLevelUpgrade = channels::BuildingLevelUpgrade();
    events.onBuildingUnlock = channels::BuildingUnlock();
    events.onCharacterBuy = channels::CharacterBuy();
    events.onCharacterLevelUpgrade = channels::CharacterLevelUpgrade();
    events.onExperienceChange = channels::ExperienceChange();
    return events;
}

// Gives each listed currency an invoker tied to a flag named after its id plus "_amount". The
// rewarded currency has none.
game::GameStateCurrencyInvokers& AddAmountFlags(engine::SceneObject& root) {
    auto& group = root.AddComponent<game::GameStateCurrencyInvokers>();
    for (const std::string id : {kMoney, kGold, kDiamond, kKey, kCapsule}) {
        auto& invoker = root.AddComponent<game::CurrencyInvoker>();
        invoker.currency = Get(id);
        invoker.gameStateInvoker = flags::AddInvoker(root, id + "_amount");
        group.invokers.emplace_back(invoker);
    }
    return group;
}

/// A record learns how many can be hired from its remote hire level alone, so a worker without one gets its own count.
void AddDefaultHireLevels() {
    for (const auto& character : definitions::Characters()) {
        // The player is in the same list but is no WorkerItem, so the cast fails and he is passed
        // over.
        if (!character.As<game::WorkerItem>()) continue;
        KelvoStudio::IdleRemoteItem level;
        level.IsFibonacciIncrement = true;
        level.PurchaseCount = character->purchaseCount;
        auto& properties = KelvoStudio::RemoteConfigData::Configs().characters[character->id];
        // TryAdd leaves an existing level 1 alone, so a remote setting wins over this default. For
        // the helper the default count is 3.
        properties[KelvoStudio::IdleRemotePropertyType::Hire].TryAdd(1, level);
    }
}

void AddInventory(engine::SceneObject& root) {
    // Has to run before the inventory is made, since the records take their hire counts from this
    // configuration.
    AddDefaultHireLevels();
    auto& inventory = root.AddComponent<game::IdleInventory>();
    inventory.idleReferences = AddReferences(root);
    inventory.events = AddEvents(root);
    inventory.gameStateCurrencyInvokers = AddAmountFlags(root);
}

// Groups the currencies by how a price in them is paid.
game::CostActionPair& PaymentWays() {
    return engine::Assets::Define<game::CostActionPair>("CostActionPair", [](game::CostActionPair& ways) {
        for (const auto& currency : All()) {
            const bool isAd = currency->id == kRewarded;
            // The rewarded currency is paid by watching an ad, and any other comes out of the
            // inventory.
            const auto way = isAd ? game::CostActionType::RewardedAd : game::CostActionType::IdleInventory;
            ways.pairs[way].emplace_back(Id(currency->id));
        }
    });
}

void AddUpgradeManager(engine::SceneObject& root) {
    auto& manager = root.AddComponent<game::UpgradeManager>();
    manager.upgradeDataHandler = root.AddComponent<game::LevelUnlockUpgradeDataHandler>();
    manager.upgradeViewActivityHandler = root.AddComponent<game::LevelUpgradeViewActivityHandler>();
    manager.upgrades = upgrades::All();
    // Before the old pickaxe was a tool to be given, its level 0 was the pickaxe in hand, and each level bought
    // added one damage to 10.
    manager.firstStepsAdded = {{mine_tools::kStarter, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}}};
    // Currencies go in first, then the ids of the upgrades, all as the shared holders from Id,
    // because prices compare holders by identity.
    for (const auto& currency : All()) manager.idHolders.emplace_back(Id(currency->id));
    for (const auto& upgrade : manager.upgrades) {
        const game::BaseIdContainer& ids = upgrade->baseIdContainer;
        // Many upgrades share a main id, as all of the player's stats do, so it is added only if
        // it is not yet there. Upgrade ids need no such check, as the catalogue refuses doubles.
        if (!game::IdHolder::GetIdHolder(manager.idHolders, ids.MainID())) manager.idHolders.push_back(ids.mainID);
        manager.idHolders.push_back(ids.upgradeID);
    }
}

}  // namespace

// The order is inventory, costs, upgrades. Loading the upgrades reads their file, so a mistake in
// it throws from here.
void BuildEconomy(engine::SceneObject& root) {
    AddInventory(root);
    root.AddComponent<game::CostManager>().costActionPair = PaymentWays();
    AddUpgradeManager(root);
}

namespace channels {

// These strings are asset keys: two channels with one name would not stay separate. Experience
// carries an IntEvent, the others an ObjectEvent.
game::ObjectEvent& CurrencyChange() { return Channel<game::ObjectEvent>("CurrencyChange"); }
game::ObjectEvent& BuildingLevelUpgrade() { return Channel<game::ObjectEvent>("BuildingLevelUpgrade"); }
game::ObjectEvent& BuildingUnlock() { return Channel<game::ObjectEvent>("BuildingUnlock"); }
game::ObjectEvent& CharacterBuy() { return Channel<game::ObjectEvent>("CharacterBuy"); }
game::ObjectEvent& CharacterLevelUpgrade() { return Channel<game::ObjectEvent>("CharacterLevelUpgrade"); }
game::IntEvent& ExperienceChange() { return Channel<game::IntEvent>("ExperienceChange"); }

}  // namespace channels
}  // namespace content
