#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "idle/economy/cost.h"

namespace engine {
class Object;
}

namespace game {

class Currency;
class CurrencyUIContainer;
struct RemoteProductData;

/// What a card's product costs in game currency and what it gives, with the card's widgets for them.
struct ExchangeCurrencyHandler {
    /// Seconds of real time from the exchange to its completion, while the icons fly.
    static constexpr float kClaimDuration = 1.5f;

    // Authored.
    std::vector<engine::Ref<CurrencyUIContainer>> currencyUIContainer;

    /// In remote order.
    std::vector<CurrencyCost> Gain;
    std::optional<CurrencyCost> Pay;

    /// A card loads once: the gains are added to those there are.
    void LoadRemoteData(const RemoteProductData& data);
    /// True without a valid cost.
    bool IsPurchasable() const;
    /// The first gain of the currency, of any amount.
    bool HasCurrency(engine::Ref<Currency> currency, CurrencyCost& found) const;
    /// The first gain of the target's currency that is at least the target's amount.
    bool HasCurrencyCost(const CurrencyCost& target, CurrencyCost& found) const;
    bool HasAllCurrencyCosts(const std::vector<CurrencyCost>& targets) const;
    void CloneCurrencies(const ExchangeCurrencyHandler& other);

    /// Spends the cost and credits the gains together, so that no crash can keep one without the other; the gains
    /// then fly to their bars from their widgets, or from the start position. Gains that the store has credited
    /// already (`isGainCredited`) only fly. The completion runs when the icons are in the air, or at once when nothing
    /// is gained, and is dropped with its owner.
    void ExchangeCurrencies(const engine::Object* owner, engine::Vector3 startPosition,
                            std::function<void()> onComplete, bool isGainCredited = false);

    bool GetContainerIconPosition(engine::Ref<Currency> currency, engine::Vector3& position) const;
    engine::Vector3 GetPosition(engine::Vector3 position, engine::Ref<Currency> currency) const;
};

}  // namespace game
