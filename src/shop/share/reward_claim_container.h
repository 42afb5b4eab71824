#pragma once

#include "engine/world/component.h"
#include "presentation/effects/effects_container.h"
#include "presentation/ui/toggles.h"
#include "shop/products/currency_pair_data.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class CurrencyLayoutData;

/// One reward of the share row: what a share pays, and whether it has been paid.
class RewardClaimContainer : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> amountText;
    /// The icons by currency.
    engine::Ref<CurrencyLayoutData> data;
    /// On in the paid look.
    ObjectToggle earnToggle;
    EffectsContainer earnEffects;

    /// Shows the pair's amount and its currency's icon.
    void Load(const CurrencyPair& pair);
    void SetEarnedState(bool state) { earnToggle.SetEnabled(state); }
    /// Flies the reward, which the share has credited already, from the icon to its bar, and puts on the paid look.
    void ShowEarned();

    const CurrencyPair& Pair() const { return _pair; }

private:
    CurrencyPair _pair;
};

}  // namespace game
