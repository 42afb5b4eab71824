/*
 * Drives two signs at the escape door: one slides its key count between two places, the other asks
 * InfoPanel for a hint while something stands in its trigger and withdraws it afterwards.
 */
#include "prison/escape/escape_indicators.h"

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_listener.h"
#include "presentation/panels/info_panel.h"

namespace game {

void GravelockIndicator::SetProcessing(bool state) {
    // Otherwise a move still under way would pull the target towards its old place.
    engine::tween::Kill(GetObject());
    engine::tween::Move(*target, (state ? processing : unprocessing)->Position(), duration)
        .Ease(engine::Ease::InOutSine)
        .Id(GetObject());
}

void GravelockIndicator::SetText(std::string s) { valueText->SetText(std::move(s)); }

void EscapeDayIndicator::OnEnable() {
    LoadState();
    activityListener->onStateUpdated.Add(this, &EscapeDayIndicator::LoadState);
}

void EscapeDayIndicator::OnDisable() {
    if (activityListener) activityListener->onStateUpdated.RemoveAll(this);
}

void EscapeDayIndicator::LoadState() {
    activity.SetEnabled(activityListener->IsStateActive());
    // Whoever is still in the trigger loses the hint when the state ends.
    if (!activityListener->IsStateActive()) SetHasTarget(false);
}

void EscapeDayIndicator::SetHasTarget(bool hasTarget) {
    _hasTarget = hasTarget;
    LoadInfoPanel();
}

void EscapeDayIndicator::LoadInfoPanel() const {
    // Without a target there is something to withdraw only while a panel shows; LoadState can come
    // here at enabling with none.
    if (!_hasTarget && !InfoPanel::IsShowing()) return;
    InfoPanel::OnShowInfo.Raise(GameSettings::Current()->customSettings.waitForNightText, true, _hasTarget,
                                GetTransform().Position());
}

}  // namespace game
