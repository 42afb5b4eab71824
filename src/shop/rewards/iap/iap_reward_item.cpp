/*
 * Ties a reward item to one shop card. The card is checked on init and after each completed claim;
 * once it can't be bought, the item hides, waits for its popup to finish hiding and destroys
 * itself. _isClosing goes up once and stays up, which blocks both a new show and a second
 * withdrawal.
 */
#include "shop/rewards/iap/iap_reward_item.h"

#include "presentation/ui/toggleable_panel.h"
#include "shop/products/iap_product_item.h"
#include "shop/products/iap_shop_product.h"
#include "shop/rewards/reward_refs.h"

namespace game {
namespace {

ToggleablePanel* PopupOf(const RewardBaseRefs* refs) {
    if (!refs || !refs->uiRefs) return nullptr;
    return refs->uiRefs->panel.Get();
}

}  // namespace

void IAPRewardItem::OnInitSuccess() {
    RewardItemWorld::OnInitSuccess();
    if (product) product->Init();
    CheckItem();
    // CheckItem may just have begun the withdrawal, and then no later claim matters.
    if (!_isClosing && product) {
        product->onClaimComplete.Add(this, &IAPRewardItem::OnProductClaimComplete);
        _listening = true;
    }
}

void IAPRewardItem::OnDestroy() {
    if (_listening && product) product->onClaimComplete.Remove(this, &IAPRewardItem::OnProductClaimComplete);
    if (ToggleablePanel* popup = PopupOf(baseRefs.Get())) popup->onDidHide.Remove(this, &IAPRewardItem::OnPanelHided);
    RewardItemWorld::OnDestroy();
}

bool IAPRewardItem::IsProductDisabled() const {
    return !product || !product->IsAvailable() || !product->Item() || !product->Item()->IsAvailable();
}

bool IAPRewardItem::CanShow() {
    return !_isClosing && product && product->Item() && product->Item()->IsAvailable() && RewardItemWorld::CanShow();
}

// The item goes once its popup has finished hiding, so that the card's grant is seen to the end.
void IAPRewardItem::CheckItem() {
    if (_isClosing || !IsProductDisabled()) return;
    // Added before ForceHide, so that a popup that finishes hiding at once is still heard.
    if (ToggleablePanel* popup = PopupOf(baseRefs.Get())) popup->onDidHide.Add(this, &IAPRewardItem::OnPanelHided);
    _isClosing = true;
    ForceHide();
}

void IAPRewardItem::OnPanelHided() { DestroyItem(); }

engine::Routine IAPRewardItem::EarnRewardRoutine() { co_await engine::NextFrame(); }

}  // namespace game
