/*
 * Finds markers below a controller once, at Init, and shows or hides them together whenever the
 * controller's activity changes. The mopping controller also needs its listener's state to hold,
 * so it recomputes on a change of either.
 */
#include "prison/gang/gang_indicators.h"

#include "engine/world/scene_object.h"
#include "foundation/states/game_state_listener.h"

namespace game {
namespace {

/// Drops the destroyed ones first.
template <class Indicator>
void Switch(std::vector<engine::Ref<Indicator>>& indicators, bool state) {
    // Components below a controller can be destroyed after Init collected them, so their empty
    // references must go before the loop dereferences the rest.
    std::erase_if(indicators, [](const auto& indicator) { return !indicator; });
    for (const auto& indicator : indicators) indicator->SetActive(state);
}

}  // namespace

// Equality lets one call drive both kinds of marker: with state true, a marker authored true
// appears and one authored false disappears; state false reverses both.
void GangIndicator::SetActive(bool state) { GetObject().SetActive(state == activeOnMemberActive); }

void GangIndicatorController::Init() {
    gangIndicators = GetComponentsInChildren<GangIndicator>(engine::Inactive::Include);
}

void GangIndicatorController::SetActivity(bool state) {
    _isActive = state;
    Switch(gangIndicators, state);
}

void MoppingIndicator::SetActive(bool state) { GetObject().SetActive(state); }

void MoppingIndicatorController::Init() {
    moppingIndicators = GetComponentsInChildren<MoppingIndicator>(engine::Inactive::Include);
    mopListener->onStateUpdated.Add(this, &MoppingIndicatorController::OnStateUpdated);
}

void MoppingIndicatorController::OnDestroy() {
    if (mopListener) mopListener->onStateUpdated.RemoveAll(this);
}

void MoppingIndicatorController::SetActivity(bool state) {
    _isActive = state;
    LoadActivity();
}

void MoppingIndicatorController::LoadActivity() {
    const bool isMopping = _isActive && mopListener->IsStateActive();
    Switch(moppingIndicators, isMopping);
    onMoppingStateChanged.Raise(isMopping);
}

}  // namespace game
