/*
 * Builds and updates the share panel. The manager calls SetUp, which makes the cards, hooks up the
 * buttons and shows the progress at once; ShowClaim then animates each paid share. The same count
 * drives the bar, the text and the cards, measured against NativeShareManager::RewardCount, which
 * the manager sets before it calls SetUp.
 */
#include "shop/share/native_share_ui_handler.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/world/scene_object.h"
#include "engine/world/template.h"
#include "foundation/bars/fill_bar_controller.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/buttons/shop_buttons.h"
#include "shop/share/native_share_data.h"
#include "shop/share/native_share_manager.h"
#include "shop/share/reward_claim_container.h"

namespace game {
namespace {

// The bar's fill from 0 to 1: 2 shares of 5 rewards give 0.4, 6 of 5 are capped at 1, and no
// rewards give 0 instead of a division by zero.
float Ratio(int sharedCount) {
    const int rewards = NativeShareManager::RewardCount;
    return rewards > 0 ? std::min(1.0f, static_cast<float>(sharedCount) / static_cast<float>(rewards)) : 0.0f;
}

}  // namespace

void NativeShareUIHandler::SetUp(const NativeShareData& data, int sharedCount) {
    if (std::exchange(_isSetUp, true)) return;
    // Subscribed here rather than on enable, so the button opens nothing before the manager has
    // set the panel up.
    NativeShareButton::OnInviteClick.Add(this, &NativeShareUIHandler::Open);

    for (const CurrencyPair& pair : data.currencyPairs) {
        engine::SceneObject& card = rewardTemplate->Instantiate(&rewardFolder->GetTransform());
        card.GetTransform().SetLocalScale(engine::kOne);
        const engine::Ref<RewardClaimContainer> container = card.GetComponent<RewardClaimContainer>();
        container->Load(pair);
        _containers.push_back(container);
    }

    if (titleText) titleText->SetText(data.titleText);
    if (buttonText) buttonText->SetText(data.buttonText);
    if (inviteButton) inviteButton->onClick.Add(this, &NativeShareUIHandler::OnInviteClicked);
    if (exitButton) exitButton->onClick.Add(this, &NativeShareUIHandler::Close);
    // Last, because it marks the cards in _containers, which the loop above fills.
    ShowProgress(sharedCount);
}

void NativeShareUIHandler::OnDestroy() {
    NativeShareButton::OnInviteClick.Remove(this, &NativeShareUIHandler::Open);
    if (inviteButton) inviteButton->onClick.Remove(this, &NativeShareUIHandler::OnInviteClicked);
    if (exitButton) exitButton->onClick.Remove(this, &NativeShareUIHandler::Close);
}

void NativeShareUIHandler::Open() {
    panel->Show();
    OnPanelStateChanged.Raise(true);
}

void NativeShareUIHandler::Close() {
    SoundManager::Instance()->PlaySound("click");
    panel->Hide();
    OnPanelStateChanged.Raise(false);
}

void NativeShareUIHandler::OnInviteClicked() {
    SoundManager::Instance()->PlaySound("click");
    if (NativeShareManager::HasInstance()) NativeShareManager::Instance()->OnInviteButtonClicked();
}

void NativeShareUIHandler::WriteProgress(int sharedCount) {
    if (!progressText) return;
    const NativeShareData& data = NativeShareManager::Data();
    progressText->SetText(fmt::format("{0}{1}/{2}", data.progressText, sharedCount, NativeShareManager::RewardCount));
}

void NativeShareUIHandler::ShowProgress(int sharedCount) {
    if (progressBar) progressBar->SetFillAmount(Ratio(sharedCount));
    WriteProgress(sharedCount);
    for (size_t i = 0; i < _containers.size(); ++i) {
        if (_containers[i]) _containers[i]->SetEarnedState(static_cast<int>(i) < sharedCount);
    }
}

void NativeShareUIHandler::ShowClaim(int sharedCount) {
    if (progressBar) progressBar->SetFillAmountWithTween(Ratio(sharedCount), FillDuration);
    WriteProgress(sharedCount);
    // Counts start at 1 and cards at 0, so count 3 pays card 2. A count of 0, or one beyond the
    // cards, updates the bar and text without a card.
    const int index = sharedCount - 1;
    if (index < 0 || index >= static_cast<int>(_containers.size())) return;
    // The wait is as long as the bar's tween, so the card plays as the bar arrives. The lambda
    // keeps its own reference and checks it, as the card may be gone by then.
    engine::tween::DelayedCall(this, FillDuration, [card = _containers[index]] {
        if (card) card->ShowEarned();
    });
}

}  // namespace game
