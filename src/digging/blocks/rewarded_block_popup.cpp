/*
 * Runs the offer over a block: it opens and closes on the mining canvas's event, follows the block
 * on the screen, and passes a purchase or a finished ad on to it. `_block` ties this together:
 * Open sets it and subscribes to its hits, Unsubscribe drops both, and purchases and ads do
 * nothing without it. Closing plays out as a tween, during which the state is already Hidden and
 * `hitBlocker` is on. Each step is also announced through OnPopupAction for listeners elsewhere.
 */
#include "digging/blocks/rewarded_block_popup.h"

#include "digging/blocks/block.h"
#include "digging/level/mining_canvas_controller.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world/scene_object.h"
#include "foundation/analytics/event_id.h"
#include "foundation/levels/level_references.h"
#include "foundation/remote/remote_manager.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/buttons/reward_ad_button.h"
#include "presentation/camera/main_camera_controller.h"
#include "presentation/costs/currency_layout_handler.h"
#include "presentation/costs/multiple_currency_button.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float kTweenDuration = 0.35f;
constexpr float kHeightOverBlock = 1.3f;
constexpr int kHitsToCalmWarning = 3;

}  // namespace

void RewardedBlockPopup::OnEnable() {
    MiningCanvasController::OnBlockPopupStateChanged.Add(this, &RewardedBlockPopup::OnBlockPopupStateChanged);
    closeButton->onClick.Add(this, &RewardedBlockPopup::CloseButtonClick);
    rewardAdButton->onAdComplete.Add(this, &RewardedBlockPopup::OnAdComplete);
    buyButton2->onClick.Add(this, &RewardedBlockPopup::OnBuyButtonClick);
}

void RewardedBlockPopup::OnDisable() {
    MiningCanvasController::OnBlockPopupStateChanged.Remove(this, &RewardedBlockPopup::OnBlockPopupStateChanged);
    closeButton->onClick.Remove(this, &RewardedBlockPopup::CloseButtonClick);
    rewardAdButton->onAdComplete.Remove(this, &RewardedBlockPopup::OnAdComplete);
    buyButton2->onClick.Remove(this, &RewardedBlockPopup::OnBuyButtonClick);
}

void RewardedBlockPopup::OnStart() { _mainCamera = LevelReferences::Instance()->mainCameraController->MainCamera(); }

void RewardedBlockPopup::OnFrame() {
    // The state turns Hidden as closing begins, so the popup shrinks where it last stood.
    if (_state == State::Showing && _block) Reposition();
}

void RewardedBlockPopup::Reposition() {
    const engine::Vector3 point =
        _mainCamera->WorldToScreenPoint(_block->GetTransform().Position() + engine::kUp * kHeightOverBlock);
    // The projected depth is dropped, as only the place on the screen matters.
    GetTransform().SetPosition({point.x, point.y, 0});
}

// Reads the currency from the buy button's layout, so the answer fits the block only after Open
// has filled that in. An empty layout counts as money.
std::string RewardedBlockPopup::GetEventId() const {
    return buyButton2->currencyLayoutHandler->GetCurrencyIdAt(0).value_or(EventId::Money);
}

void RewardedBlockPopup::OnBlockPopupStateChanged(bool state, Block& block) {
    if (state) return Open(block);
    // Raised while `_block` is still set, because listeners receive it. After the close button it
    // is already empty, so a closing event that follows does not report a second action.
    if (_block) OnPopupAction.Raise(MiningPopupActionState::HideOnly, _block, GetEventId());
    UnsubAndHide();
}

void RewardedBlockPopup::Open(Block& block) {
    // Lets go of a block shown before, whose hits would otherwise go on counting here.
    Unsubscribe();
    _block = block;
    block.onPopupNotified.Add(this, &RewardedBlockPopup::OnPopupNotified);
    _hitCount = 0;
    // Has to precede the Show action, whose event id is read from this layout.
    buyButton2->AddCurrencyLayout(RemoteManager::Config().blockDataCollection.GetBlockCost(block.Data().remoteId));
    OnPopupAction.Raise(MiningPopupActionState::Show, block, GetEventId());
    rewardAdButton->SetEnabled(true);
    Show();
}

void RewardedBlockPopup::Show() {
    hitBlocker->SetActive(false);
    // A closing tween still under way would go on shrinking the content and switch it off at its
    // end, in the middle of the new offer.
    KillTweens();
    tween::Fade(*warning, 1, kTweenDuration)
        .Loops(engine::Tween::kForever, engine::Loop::Yoyo)
        .Id(warning->GetObject());
    _state = State::Showing;
    content->GetObject().SetActive(true);
    tween::Scale(content->GetTransform(), 1.0f, kTweenDuration)
        .From(engine::kZero)
        .Ease(engine::Ease::OutBack)
        .Id(content->GetObject());
}

void RewardedBlockPopup::OnPopupNotified() {
    // Hits 1 and 2 leave the warning blinking, and the third fades it out. Later hits only start
    // the fade to 0 again.
    if (++_hitCount < kHitsToCalmWarning) return;
    // The blink never ends by itself and would work against the fade.
    tween::Kill(warning->GetObject());
    tween::Fade(*warning, 0, kTweenDuration).Id(warning->GetObject());
}

void RewardedBlockPopup::OnBuyButtonClick(bool success) {
    // Nothing is charged here, as the button has done that. The block may have been dropped in the
    // meantime, hence the test.
    if (success && _block) _block->OnBlockDestroyBuy(GetEventId());
}

void RewardedBlockPopup::OnAdComplete(bool success) {
    // No currency is spent on an ad, so the fixed reward id goes along in place of the price's
    // currency.
    if (success && _block) _block->OnBlockDestroyReward(EventId::Reward);
}

void RewardedBlockPopup::CloseButtonClick() {
    // Both events come before UnsubAndHide, which empties the `_block` that they carry.
    OnBlockPopupRewardedClosed.Raise(false, _block);
    OnPopupAction.Raise(MiningPopupActionState::NoThanks, _block, GetEventId());
    SoundManager::Instance()->PlaySound("button");
    UnsubAndHide();
}

void RewardedBlockPopup::UnsubAndHide() {
    Unsubscribe();
    hitBlocker->SetActive(true);
    // Comes before the alpha is set, or the blink would overwrite it.
    KillTweens();
    warning->SetAlpha(0);
    _state = State::Hidden;
    tween::Scale(content->GetTransform(), 0.0f, kTweenDuration)
        .From(engine::kOne)
        .Ease(engine::Ease::InBack)
        .Id(content->GetObject())
        .OnComplete(this, [this] { content->GetObject().SetActive(false); });
    rewardAdButton->SetEnabled(false);
}

// May be called with no block, as on the first Open. Emptying the reference makes a repeated call
// do nothing.
void RewardedBlockPopup::Unsubscribe() {
    if (_block) _block->onPopupNotified.Remove(this, &RewardedBlockPopup::OnPopupNotified);
    _block = {};
}

// The tweens here are tagged with the objects they animate, so these two ids cover the blink, its
// fade-out and both scalings. A new tween needs one of the same tags to be stopped here.
void RewardedBlockPopup::KillTweens() {
    tween::Kill(warning->GetObject());
    tween::Kill(content->GetObject());
}

}  // namespace game
