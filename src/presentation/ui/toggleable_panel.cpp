/*
 * Holds the switching rules that panels share, while derived classes supply the animated and
 * instant transitions. SetActivity drops requests for the present state, ForceSetActivity passes
 * them on regardless, and the delayed form waits in a routine before it calls SetActivity. The
 * filter reads _isShowing, so a derived Show or Hide must update it through SetIsShowing.
 */
#include "presentation/ui/toggleable_panel.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "presentation/audio/sound_manager.h"

namespace game {
namespace {

constexpr float kShortestDelay = 0.001f;

}  // namespace

void ToggleablePanel::OnCreate() {
    // Called directly because _isShowing starts out false, and SetActivity would drop the request
    // as no change.
    if (hideOnAwake) Hide(false, true);
}

void ToggleablePanel::OnStart() {
    if (closeButton) closeButton->onClick.Add(this, &ToggleablePanel::CloseButtonClick);
    // These forward the panel's own events to the static one, so a silent transition reaches
    // neither.
    onWillShow.Add(this, &ToggleablePanel::InvokeShow);
    onDidShow.Add(this, &ToggleablePanel::InvokeShow);
    onWillHide.Add(this, &ToggleablePanel::InvokeHide);
    onDidHide.Add(this, &ToggleablePanel::InvokeHide);
}

void ToggleablePanel::Show() { SetActivity(true); }
void ToggleablePanel::Hide() { SetActivity(false); }

bool ToggleablePanel::IsPanelActive() const { return panel->ActiveInHierarchy(); }

void ToggleablePanel::SetActivity(bool state, bool animated, bool withoutNotify) {
    if (state != _isShowing) ForceSetActivity(state, animated, withoutNotify);
}

void ToggleablePanel::ForceSetActivity(bool state, bool animated, bool withoutNotify) {
    state ? Show(animated, withoutNotify) : Hide(animated, withoutNotify);
}

void ToggleablePanel::SetActivityWithDelay(bool state, bool animated, bool withoutNotify,
                                           std::function<void()> onStart) {
    if (GetObject().ActiveInHierarchy())
        StartRoutine(SwitchAfterDelay(state, animated, withoutNotify, std::move(onStart)));
}

engine::Routine ToggleablePanel::SwitchAfterDelay(bool state, bool animated, bool withoutNotify,
                                                  std::function<void()> onStart) {
    if (delay > kShortestDelay) co_await engine::Seconds(delay);
    // Compared after the wait: if the panel has reached this state in the meantime nothing
    // switches, yet onStart still runs.
    SetActivity(state, animated, withoutNotify);
    if (onStart) onStart();
}

void ToggleablePanel::CloseButtonClick() {
    // A click during the hide starts no second one, as IsShowing is false by then, but the sound
    // plays again.
    Hide();
    SoundManager::Instance()->PlaySound("button");
}

void ToggleablePanel::HidePanelActivity() {
    if (!showPanelAlways) panel->SetActive(false);
}

void ToggleablePanel::Notify(const engine::Event<>& event, bool withoutNotify) {
    if (!withoutNotify) event.Raise();
}

}  // namespace game
