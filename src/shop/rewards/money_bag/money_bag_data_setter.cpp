/*
 * Sizes a money bag at the moment it shows. The level's data picks what to measure: a fixed
 * amount, the cheapest upgrade or the cheapest building remainder. That need is clamped and raised
 * to an amount in the remote table, whose name then selects the model, picture and event id, while
 * the amount itself becomes the item's value.
 */
#include "shop/rewards/money_bag/money_bag_data_setter.h"

#include <algorithm>
#include <stdexcept>

#include "digging/level/level_data_helper.h"
#include "engine/ui/image.h"
#include "engine/world/scene_object.h"
#include "foundation/remote/remote_manager.h"
#include "idle/buildings/building_manager.h"
#include "idle/upgrades/upgrade_controller.h"
#include "shop/rewards/money_bag/money_bag_reward_world.h"

namespace game {

void MoneyBagDataSetter::OnEnable() {
    if (moneyBag) moneyBag->onActionTriggered.Add(this, &MoneyBagDataSetter::OnActionTriggered);
}

void MoneyBagDataSetter::OnDisable() {
    if (moneyBag) moneyBag->onActionTriggered.Remove(this, &MoneyBagDataSetter::OnActionTriggered);
}

// With amounts 100, 500 and 2000, an input of 300 gives 500, 500 gives 500 itself, and 2500 gives
// 2000.
std::pair<int, std::string> MoneyBagDataSetter::GetClosestHigherValuePair(
    float input, const engine::OrderedMap<int, std::string>& table) {
    std::pair<int, std::string> higher{-1, ""}, largest{-1, ""};
    bool hasHigher = false, hasAny = false;
    for (const auto& [value, name] : table) {
        if (!hasAny || value > largest.first) largest = {value, name};
        hasAny = true;
        // Comparing with the best entry so far makes the result independent of the order of the
        // table.
        if (static_cast<float>(value) >= input && (!hasHigher || value < higher.first)) {
            higher = {value, name};
            hasHigher = true;
        }
    }
    return hasHigher ? higher : largest;
}

float MoneyBagDataSetter::NeededValue() const {
    float value = 0;
    switch (LevelDataHelper::CurrentLevelData().moneyBagLevelType) {
        case MoneyBagLevelType::None: value = 100; break;
        case MoneyBagLevelType::UpgradeCost:
            value = UpgradeControllerContainer::HasInstance()
                        ? UpgradeControllerContainer::Instance()->GetValueWithLowestCost(currencyId)
                        : 0;
            break;
        case MoneyBagLevelType::BuildingCost:
            value = BuildingManager::HasInstance() ? BuildingManager::Instance()->GetRemainingWithLowestCost() : 0;
            break;
        default: throw std::out_of_range("moneyBagLevelType");
    }
    // A cost of 0, as when no manager exists, becomes 1 and so leads to the smallest bag that pays
    // at least 1; a cost of 80000 is cut to 50000.
    return value < 1 ? 1 : std::min(value, kMaximumValue);
}

// Only a show sizes the bag; a claim pays the size that was shown.
void MoneyBagDataSetter::OnActionTriggered(RewardItemAction action) {
    if (action != RewardItemAction::Show || !moneyBag) return;
    const auto [value, name] =
        GetClosestHigherValuePair(NeededValue(), RemoteManager::Config().moneyBagData.valueAssetPair);
    for (const MoneyBagAssetPair& pair : pairs) {
        const bool chosen = pair.name == name;
        // The loop runs on past the match, so that the model of an earlier size is switched off.
        if (pair.item) pair.item->SetActive(chosen);
        if (!chosen) continue;
        for (const engine::Ref<engine::Image>& icon : icons) {
            if (icon) icon->SetSprite(pair.sprite);
        }
        moneyBag->eventId = pair.eventId;
    }
    // The bag pays the table's amount, not the need: a need of 300 that chose the 500 entry pays
    // 500.
    moneyBag->SetItemValue(static_cast<float>(value));
}

}  // namespace game
