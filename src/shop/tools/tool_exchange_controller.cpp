/*
 * Fills a popup that sets a paid tool beside its upgraded counterpart, and closes it on an exit
 * button or a successful purchase. An exchange event from the cost button brings in the base card;
 * one container copies that card, the other copies the upgraded card named in its exchange info,
 * and only then does the panel show. Each container remembers its card, so that a purchase can
 * reload the upgraded side later. The events are heard only while the controller is enabled.
 */
#include "shop/tools/tool_exchange_controller.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/effects/ui_effects.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/products/iap_manager.h"
#include "shop/tools/iap_mine_tool_panel.h"
#include "shop/tools/mine_tool_currency_button.h"

namespace game {

void ToolExchangeContainer::LoadData(engine::Ref<IAPMineToolPanel> card) {
    _card = card;
    if (!card) return;
    const ToolExchangeInfo& info = card->toolExchangeInfo;
    if (damageText && info.damageTextFake) damageText->SetText(info.damageTextFake->Text());

    // The popup's animator borrows the controller of the card. When the card has none, the
    // animator is switched off, so that a controller left by an earlier card does not go on
    // playing.
    if (animator) {
        const engine::Ref<engine::Animator> source = card->GetComponent<engine::Animator>();
        const bool hasController = source && source->Controller();
        if (hasController) animator->SetController(source->Controller());
        animator->SetEnabled(hasController);
    }

    if (image && info.image) {
        // Sprite, scale, position and rotation are all set again on every load, so nothing of the
        // previous card's layout carries over. A multiplier of 1.5 gives a scale of 1.5 on each
        // axis.
        image->SetSprite(info.image->GetSprite());
        engine::Transform& picture = image->GetTransform();
        picture.SetLocalScale(engine::kOne * info.scaleMultiplier);
        picture.SetLocalPosition(info.localPosition);
        picture.SetLocalEulerAngles({0, 0, info.zRotation});
    }
}

void ToolExchangeContainer::Reload() {
    // Nothing has been shown on this side until the popup first opens.
    if (!_card) return;
    // The tool is selected before the card reloads, so the reload already runs with the new
    // selection in place.
    if (IAPManager::Instance()->IsProductSelected(_card->GetObject())) _card->SelectTool();
    _card->Reload();
}

void ToolExchangeController::OnEnable() {
    MineToolCurrencyButton::OnExchangeFound.Add(this, &ToolExchangeController::OnExchangeFound);
    IAPManager::OnPurchaseSuccess.Add(this, &ToolExchangeController::OnPurchaseSuccess);
    for (const auto& exit : exitButtons) exit->onClick.Add(this, &ToolExchangeController::OnExit);
}

void ToolExchangeController::OnDisable() {
    MineToolCurrencyButton::OnExchangeFound.Remove(this, &ToolExchangeController::OnExchangeFound);
    IAPManager::OnPurchaseSuccess.Remove(this, &ToolExchangeController::OnPurchaseSuccess);
    for (const auto& exit : exitButtons) {
        if (exit) exit->onClick.Remove(this, &ToolExchangeController::OnExit);
    }
}

// A null card leaves the popup as it was, open or closed.
void ToolExchangeController::LoadData(engine::Ref<IAPMineToolPanel> card) {
    if (!card) return;
    const ToolExchangeInfo& info = card->toolExchangeInfo;
    baseContainer->LoadData(card);
    // A side goes with its card when the card's product is not on offer.
    if (upgradedContainer) upgradedContainer->LoadData(info.upgradedPanel);
    // A missing card gives an empty text, which wipes the price written for an earlier card.
    if (expensiveText) expensiveText->SetText(info.expensivePanel ? info.expensivePanel->IAPPrice() : std::string());
    if (cheapText) cheapText->SetText(info.upgradedPanel ? info.upgradedPanel->IAPPrice() : std::string());
    SetPanel(true);
}

void ToolExchangeController::SetPanel(bool state) {
    if (state) {
        panel->Show();
        // Each opening resets the effect that the last closing played.
        if (canvasGroupEffect) canvasGroupEffect->ResetEffect();
        return;
    }
    panel->Hide();
    if (canvasGroupEffect) canvasGroupEffect->PlayEffect();
}

// The product is not looked at: a success for any of them reloads the upgraded side, then closes
// the popup.
void ToolExchangeController::OnPurchaseSuccess(const OrbiskSDK::IAPProduct& /*product*/) {
    if (upgradedContainer) upgradedContainer->Reload();
    SetPanel(false);
}

}  // namespace game
