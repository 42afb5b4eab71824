/*
 * Shows one day's card and passes a press of its button on to whoever listens, with the card
 * itself as the argument. The looks go through the toggle by id, while moves are tweens on the
 * card's rectangle and the fade is a routine. The card decides nothing about claiming: its owner
 * picks the look and starts the moves.
 */
#include "minigames/daily_bank/daily_reward_container.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/extensions/string_extensions.h"

namespace game {

void DailyRewardContainer::OnStart() {
    if (button) button->onClick.Add(this, &DailyRewardContainer::OnButtonClicked);
}

void DailyRewardContainer::OnDestroy() {
    if (button) button->onClick.RemoveAll(this);
}

void DailyRewardContainer::OnButtonClicked() { onClaimButtonClicked.Raise(this); }

void DailyRewardContainer::SetData(int day, int value) {
    _value = value;
    if (descriptionText) descriptionText->SetText(fmt::format("DAY {0}", day));
    if (valueText) valueText->SetText(KelvoStudio::StringExtensions::ToKiloFormat(value));
}

void DailyRewardContainer::SetLocked() {
    if (lockedActivity) lockedActivity->SetActive(true);
    if (button) button->SetInteractable(false);
}

// The last id given is the one remembered, also when it is laid over another: after "claimed" over
// "ready", State() gives "claimed".
void DailyRewardContainer::SetState(std::string_view stateId, bool hideAll) {
    _state = stateId;
    toggle.SetActiveItem(stateId, hideAll);
}

engine::Vector3 DailyRewardContainer::EarnPoint() const { return (icon ? *icon : GetTransform()).Position(); }

engine::UiRect& DailyRewardContainer::Rect() const { return *GetObject().GetComponent<engine::UiRect>(); }

engine::Vector2 DailyRewardContainer::Position() const { return Rect().AnchoredPosition(); }

void DailyRewardContainer::ShiftTo(engine::Vector2 position) {
    engine::tween::AnchoredMove(Rect(), position, ShiftDuration);
}

// Relative to where the card is now, so a call during a move counts from the point reached so far.
void DailyRewardContainer::ShiftXTo(float dx) {
    engine::tween::AnchoredMoveX(Rect(), Position().x + dx, ShiftDuration);
}

void DailyRewardContainer::FinishShift() { engine::tween::CompleteOf(GetTransform()); }

void DailyRewardContainer::ImageFade(std::function<void()> onEnd) { StartRoutine(FadeIn(std::move(onEnd))); }

engine::Routine DailyRewardContainer::FadeIn(std::function<void()> onEnd) {
    // From the beginning: put back unseen without animation, then played.
    showEffect.SetAnimated(false);
    showEffect.SetActivity(false);
    GetObject().SetActive(true);
    showEffect.SetAnimated(true);
    showEffect.SetActivity(true);
    hideEffect.SetActivity(false);
    // The delayed effect and the callback wait half a second from the start of the fade; a caller
    // that waits for the callback waits as long.
    co_await engine::Seconds(ShiftDuration);
    showDelayedEffect.SetActivity(true);
    if (onEnd) onEnd();
}

}  // namespace game
