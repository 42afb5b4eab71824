#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shop/products/currency_pair_data.h"
#include "shop/rewards/customized_reward.h"

namespace engine {
class Label;
struct Sprite;
}  // namespace engine

namespace game {

class MultipleCurrencyButton;

/// How a currency choice looks for one currency.
struct CurrencyEarnViewPair {
    /// A currency's id.
    std::string id;
    std::string title;
    std::shared_ptr<engine::Sprite> mainIcon;
    std::shared_ptr<engine::Sprite> currencyIcon;
};

/// A choice that gives an amount of a currency, which flies to its bar.
class CurrencyEarnView : public CustomizedReward {
public:
    // Authored.
    /// Its press takes the choice once it has been paid; set it to spend the price itself.
    engine::Ref<MultipleCurrencyButton> currencyButton;
    engine::Ref<engine::Image> currencyIcon;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> earnText;
    std::vector<CurrencyEarnViewPair> pairs;

    /// What it gives, once loaded.
    const std::optional<CurrencyPair>& Pair() const { return _pair; }

    bool CanBuy() override { return true; }
    void EarnReward(const std::string& cost) override;
    /// The currency's id, or "currency" until a pair is loaded.
    std::string Id() const override;
    std::string AnalyticsId(int offset) override;
    void ReplaceCostsWith(const BaseValueContainer& container) override;
    void LoadCurrencies(const CurrencyPair& pair) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnCurrencyButtonClick(bool paid);

    std::optional<CurrencyPair> _pair;
};

}  // namespace game
