/*
 * Follows a moving value and sets off a haptic at chosen positions. Rearm copies `hapticValues`
 * into `_executeValues`, and TickHaptic uses that copy up, refilling it whenever the value turns
 * round. LoadLatestValue should come before the first tick, as it sets the value that tick is
 * compared with.
 */
#include "presentation/scene/timing_bar_haptic_handler.h"

#include <algorithm>

#include "foundation/utilities/activity_state_item.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/audio/sound_manager.h"

namespace game {

void TimingBarHapticHandler::LoadLatestValue(float min) {
    _latestValue = min;
    _isForward = true;
    Rearm();
}

void TimingBarHapticHandler::TickHaptic(float value) {
    const bool rose = value > _latestValue;
    if (rose == _isForward) {
        Rearm();
        _isForward = !rose;
    }
    _latestValue = value;

    // One position is spent for each call, even if Fire then stays silent. With 0.3 and 0.7 armed,
    // rising to 0.4 spends 0.3; after a turn at 1, falling to 0.65 spends 0.7.
    const auto passed =
        std::ranges::find_if(_executeValues, [=](float at) { return rose ? at <= value : at >= value; });
    if (passed == _executeValues.end()) return;
    _executeValues.erase(passed);
    Fire();
}

void TimingBarHapticHandler::TriggerVisualize() {
    visualizeActive = true;
    testPoint->GetObject().SetActive(true);
}

void TimingBarHapticHandler::Rearm() {
    _executeValues = hapticValues;
    testPoint->SetPosition(resetPoint->Position());
    testPoint->GetObject().SetActive(visualizeActive);
}

void TimingBarHapticHandler::Fire() {
    if (!objectActivityItem->IsActive()) return;

    const bool played = FeedbackManager::Instance()->GenerateContinuousHaptic("timing_bar", hapticTriggerOffset);
    if (!played || !visualizeActive) return;
    SoundManager::Instance()->PlaySound(soundId);
    testPoint->SetPosition(triggerPoint->Position());
}

}  // namespace game
