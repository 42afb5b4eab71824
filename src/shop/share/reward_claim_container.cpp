/*
 * Fills in and pays out one reward card. Load keeps the pair and writes its amount and icon, and
 * ShowEarned later takes the currency and amount to fly from that kept pair, so Load has to come
 * first.
 */
#include "shop/share/reward_claim_container.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/managers/menu_manager.h"
#include "idle/economy/idle_inventory.h"
#include "presentation/costs/currency_layout_data.h"
#include "presentation/currency/currency_floater.h"

namespace game {

void RewardClaimContainer::Load(const CurrencyPair& pair) {
    _pair = pair;
    if (amountText) amountText->SetText(std::to_string(pair.amount));
    if (icon && data) {
        const CurrencyIconData& look = data->GetData(pair.currency);
        icon->SetSprite(look.sprite);
    }
}

void RewardClaimContainer::ShowEarned() {
    // Without a floater, or an icon to start from, the flight is skipped, but the card still takes
    // its paid look and effects below.
    if (MenuManager::HasInstance() && MenuManager::Instance()->currencyFloater && icon) {
        MenuManager::Instance()->currencyFloater->ShowCreditedCurrency(
            IdleInventory::GetCurrencyById(_pair.currency, true), icon->GetTransform().Position(), _pair.amount);
    }
    SetEarnedState(true);
    earnEffects.SetActivity(true);
}

}  // namespace game
