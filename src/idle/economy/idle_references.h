#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/world/component.h"

namespace game {

class BuildingItem;
class CharacterItem;
class Currency;

/// Every definition that the inventory keeps progress for.
class IdleReferences : public engine::Component {
public:
    static constexpr char MoneyId[] = "money";
    static constexpr char RewardedId[] = "rewarded";

    // Authored.
    engine::Ref<Currency> moneyCurrency;
    engine::Ref<Currency> goldCurrency;
    engine::Ref<Currency> diamondCurrency;
    engine::Ref<Currency> keyCurrency;
    engine::Ref<Currency> capsuleCurrency;
    /// A price in this currency is paid by watching an ad.
    engine::Ref<Currency> rewardCurrency;
    std::vector<engine::Ref<Currency>> currencies;
    std::vector<engine::Ref<CharacterItem>> characters;
    std::vector<engine::Ref<BuildingItem>> buildings;

    /// Filled by the inventory when it starts.
    std::map<std::string, engine::Ref<Currency>, std::less<>> currencyDictionary;
};

}  // namespace game
