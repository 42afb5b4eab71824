/*
 * Builds the row of day cards, shows their looks and the total, and plays a claim from press to
 * finish. A claim runs in steps: the controller counts it, the money flies, the total counts up
 * while the row slides by one card, and Finish restores the layout and reports that the visuals
 * are complete. The controller answers that report with LoadProcess, which sets the looks for the
 * new count. Readiness is shared by the class and has to be set before LoadProcess; the claiming
 * flag spans the whole show and holds off a second one.
 */
#include "minigames/daily_bank/daily_reward_ui_handler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/template.h"
#include "foundation/extensions/string_extensions.h"
#include "minigames/daily_bank/daily_reward_container.h"
#include "minigames/daily_bank/daily_reward_controller.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/buttons/shop_buttons.h"

namespace game {
namespace {

constexpr std::string_view kPanelReady = "ready";
constexpr std::string_view kPanelLocked = "locked";
constexpr std::string_view kPanelCompleted = "completed";

void PlaySound(std::string_view id) {
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySound(id);
}

}  // namespace

void DailyRewardUIHandler::Init() {
    for (const int value : DailyRewardController::Rewards(DailyRewardController::Data())) AddReward(value);
    // Placeholders follow the real days and are worth 0, so they add nothing to a total. They do
    // count in _rewardCount.
    for (int i = 0; i < PlaceholderCount; ++i) {
        AddReward(0);
        _containers.back()->SetLocked();
    }
    // The last card has no next one to point to.
    if (!_containers.empty() && _containers.back()->arrowObject) engine::Destroy(*_containers.back()->arrowObject);

    DailyRewardButton::OnDailyRewardClick.Add(this, &DailyRewardUIHandler::Open);
    if (exitButton) exitButton->onClick.Add(this, &DailyRewardUIHandler::Close);
}

void DailyRewardUIHandler::OnDestroy() {
    DailyRewardButton::OnDailyRewardClick.RemoveAll(this);
    if (exitButton) exitButton->onClick.RemoveAll(this);
    // Readiness belongs to the class and would otherwise outlast this panel.
    _isReady = false;
}

void DailyRewardUIHandler::AddReward(int value) {
    engine::SceneObject& object = rewardTemplate->Instantiate(&rewardFolder->GetTransform());
    // By its day, so that each card can be told apart.
    object.SetName(fmt::format("Day{0}", _rewardCount + 1));
    const engine::Ref<DailyRewardContainer> card = object.GetComponent<DailyRewardContainer>();
    card->SetData(_rewardCount + 1, value);
    card->onClaimButtonClicked.Add(this, &DailyRewardUIHandler::OnClaim);
    object.GetTransform().SetLocalPosition(engine::kZero);
    _containers.push_back(card);
    ++_rewardCount;
}

void DailyRewardUIHandler::Open() {
    if (panel) panel->Show();
    // Brings the row back to its start sideways and keeps its height.
    if (rewardFolder) rewardFolder->SetAnchoredPosition({0, rewardFolder->AnchoredPosition().y});
    OnPanelShow.Raise();
}

void DailyRewardUIHandler::Close() {
    PlaySound("button");
    if (panel) panel->Hide();
    // Listeners learn whether a claim was made since the last closing; the flag is cleared only
    // after they have been told.
    OnPanelHide.Raise(_claimed);
    _claimed = false;
}

int DailyRewardUIHandler::SumOf(int claimCount) const {
    int total = 0;
    // The count comes from the save and can exceed the cards, for instance when the remote list
    // has become shorter.
    const int count = std::min<int>(claimCount, std::ssize(_containers));
    for (int i = 0; i < count; ++i) total += _containers[i]->Value();
    return total;
}

void DailyRewardUIHandler::LoadProcess(int claimCount) {
    const int days = DailyRewardController::DayCount();
    for (int i = 0; i < std::ssize(_containers); ++i) {
        DailyRewardContainer& card = *_containers[i];
        // Back in the row, also the card that slid away with its claim.
        card.SetEffect(true);
        if (i < claimCount) {
            card.SetState(DailyRewardContainer::Completed);
        } else if (i == claimCount) {
            // With 2 claimed and day count 5, card index 2 is ready, 3 and 4 are available and
            // later ones locked. Available comes up here when days are left but the rewards are
            // not: the card is then the first placeholder.
            card.SetState(_isReady            ? DailyRewardContainer::Ready
                          : claimCount < days ? DailyRewardContainer::Available
                                              : DailyRewardContainer::Locked);
        } else {
            card.SetState(i < days ? DailyRewardContainer::Available : DailyRewardContainer::Locked);
        }
    }

    // Placeholders are taken off, or the panel would never show as completed once the real days
    // are claimed.
    const int claimable = _rewardCount - PlaceholderCount;
    toggle.SetActiveItem(claimCount >= claimable ? kPanelCompleted : _isReady ? kPanelReady : kPanelLocked, true);

    // A refresh during the count-up leaves the total alone, or the number would jump and then be
    // overwritten by the tween.
    if (_tweenPlaying) return;
    _currentTotalValue = SumOf(claimCount);
    SetTotalText(_currentTotalValue);
}

void DailyRewardUIHandler::SetTotalText(int value) {
    if (valueText) valueText->SetText("$" + KelvoStudio::StringExtensions::ToKiloFormat(value));
}

void DailyRewardUIHandler::SetValueTextAnimated(int claimCount) {
    const int target = SumOf(claimCount);
    _tweenPlaying = true;
    // Counts from the total now on show, which each step updates. From 100 with a claimed card of
    // 115 it runs up to 215.
    engine::tween::Int(
        this, [this] { return _currentTotalValue; },
        [this](int value) {
            _currentTotalValue = value;
            SetTotalText(value);
        },
        target, ShiftDuration)
        .OnComplete(this, [this] { _tweenPlaying = false; });
}

void DailyRewardUIHandler::OnClaim(engine::Ref<DailyRewardContainer> card) {
    // The blocker keeps a second finger off, but a claim is one show at a time in any case.
    if (_claiming || !card) return;
    _claiming = true;

    card->SetState(DailyRewardContainer::Claimed, false);
    card->completeEffect.SetActivity(true);
    _claimed = true;
    // The controller saves the new count during this call, so the later steps, from the total to
    // the check for another reward, already see it.
    onClaimClicked.Raise();

    // Stays on until Finish, through the flight, the slide and the fade.
    panelDisable.SetEnabled(true);
    PlaySound("button");
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySoundWithDelay("money", moneySoundDelay);

    // A card worth nothing flies nothing, and the floater would never call back: the claim finishes at once.
    if (card->Value() <= 0 || !floater || !valuePoint) {
        OnFlightLanded(card);
        return;
    }
    const engine::Ref<DailyRewardUIHandler> self = this;
    floater->EarnFakeCurrency(floaterGroup, card->EarnPoint(), valuePoint->Position(), card->Value(), FlyingIcons,
                              [self, card] {
                                  // The money can land after the panel is gone, so the reference
                                  // is tested before use.
                                  if (self) self->OnFlightLanded(card);
                              });
}

void DailyRewardUIHandler::OnFlightLanded(engine::Ref<DailyRewardContainer> card) {
    // Leads through the controller to SetValueTextAnimated, so the total counts up while the cards
    // slide.
    onCurrencyProcess.Raise();
    StartRoutine(Shift(card));
}

engine::Routine DailyRewardUIHandler::Shift(engine::Ref<DailyRewardContainer> card) {
    // Layout and scrolling are off during the slide, as they would set positions that the tweens
    // are moving.
    if (layoutGroup) layoutGroup->SetEnabled(false);
    if (scrollRect) scrollRect->SetEnabled(false);

    const auto at = std::ranges::find(_containers, card);
    // Index of the card after the claimed one. For a claimed card at index 2, k is 3: card 3 goes
    // to the place of 2, card 4 to that of 3, up to ShiftCount cards or the end of the row.
    const int k = static_cast<int>(at - _containers.begin()) + 1;
    // Each of the next cards takes the place that the one before it has now.
    std::vector<engine::Vector2> places;
    // The places are all read before the first move starts, so none is taken from a card already
    // on its way.
    for (int i = k; i < std::min<int>(k + ShiftCount, std::ssize(_containers)); ++i) {
        places.push_back(_containers[i - 1]->Position());
    }
    for (int i = 0; i < std::ssize(places); ++i) _containers[k + i]->ShiftTo(places[i]);
    // The claimed card fades out as it slides left by one pitch; LoadProcess makes it visible
    // again later.
    card->SetEffect(false);
    card->ShiftXTo(-CardPitch);

    co_await engine::Seconds(ShiftDuration);
    // Tweens step after routines: this frame's last steps must not undo the layout below.
    for (const auto& moved : _containers) moved->FinishShift();

    // The count includes this claim. If a further day has already come, the next card fades in and
    // the show waits for it; otherwise it finishes right away.
    const bool another = DailyRewardController::ClaimCount() < DailyRewardController::DayCount();
    if (another && k < std::ssize(_containers)) {
        _fadeDone = false;
        const engine::Ref<DailyRewardUIHandler> self = this;
        // The callback only sets a flag, which the loop below looks at once a frame.
        _containers[k]->ImageFade([self] {
            if (self) self->_fadeDone = true;
        });
        while (!_fadeDone) co_await engine::NextFrame();
    }
    Finish();
}

void DailyRewardUIHandler::Finish() {
    if (layoutGroup) layoutGroup->SetEnabled(true);
    if (rewardFolder) {
        // The cards go back in line, and the row stays where they slid to rather than jumping back a card.
        engine::RebuildLayout(*rewardFolder);
        rewardFolder->SetAnchoredPosition(rewardFolder->AnchoredPosition() - engine::Vector2(CardPitch, 0));
    }
    if (scrollRect) {
        scrollRect->SetEnabled(true);
        // The step to the left can carry the row past its end, so it is brought back within the
        // scroll range.
        scrollRect->ClampToEnds();
    }
    panelDisable.SetEnabled(false);
    _claiming = false;
    // Raised last, with the layout restored and the claim closed, because the controller's refresh
    // puts the claimed card back in the row and picks the next ready one.
    onVisualsComplete.Raise();
}

}  // namespace game
