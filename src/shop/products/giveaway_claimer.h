#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"
#include "foundation/saving/save_data.h"

namespace game {

struct CurrencyPair;

/// Pays out the currencies of this player's giveaway, each currency once for the life of the save.
class GiveawayClaimer : public engine::Component, public ISaveData {
public:
    std::vector<std::string> currencyIds;

    std::string DataKey() const override { return "Giveaway"; }
    void LoadData() override;
    void SaveData() override;
    void LoadCurrencies();
    void ClaimCurrencies(const std::vector<CurrencyPair>& pairs);
    void ClaimCurrency(const CurrencyPair& pair);
    bool IsCurrencyClaimed(const std::string& currencyId) const;

private:
    void OnStart() override;
};

}  // namespace game
