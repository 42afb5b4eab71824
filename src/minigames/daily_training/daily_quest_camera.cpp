/*
 * Sets the work camera's field of view from the stamina event and its follow offset from the
 * station event. Both arrive while the component is enabled, whether or not SetCamera has switched
 * the view on, so the values are current when it does. The celebration camera simply follows the
 * player's celebration state.
 */
#include "minigames/daily_training/daily_quest_camera.h"

#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"
#include "minigames/daily_training/character_work_action_property.h"
#include "minigames/daily_training/daily_quest_stamina_controller.h"
#include "presentation/effects/virtual_camera_activity_effect.h"
#include "prison/player/player_celebrate_handler.h"

namespace game {

void DailyQuestCamera::OnCreate() {
    // Full stamina until the bar says otherwise.
    if (cam) SetFovByRatio(1);
}

void DailyQuestCamera::OnEnable() {
    DailyQuestStaminaController::OnStaminaRatioChanged.Add(this, &DailyQuestCamera::SetFovByRatio);
    CharacterWorkActionProperty::OnCameraValueUpdated.Add(this, &DailyQuestCamera::OnCameraValueUpdated);
}

void DailyQuestCamera::OnDisable() {
    DailyQuestStaminaController::OnStaminaRatioChanged.Remove(this, &DailyQuestCamera::SetFovByRatio);
    CharacterWorkActionProperty::OnCameraValueUpdated.Remove(this, &DailyQuestCamera::OnCameraValueUpdated);
}

void DailyQuestCamera::SetCamera(bool state) {
    if (effect) effect->SetActivity(state);
}

void DailyQuestCamera::SetFovByRatio(float ratio) {
    // Linear in the ratio: with the default 50 and 10, a ratio of 1 gives 60, 0.5 gives 55 and 0
    // gives 50. The ratio is not clamped here.
    if (cam) SetFov(fovRange * ratio + fov);
}

void DailyQuestCamera::OnCameraValueUpdated(bool useCustomOffset, engine::Vector3 offset) {
    // Writing the default explicitly keeps a station without its own offset from inheriting the
    // previous station's.
    if (cam) cam->body.followOffset = useCustomOffset ? offset : defaultOffset;
}

void DailyQuestCamera::StartTrack(bool /*isForward*/, std::function<void()> onActionComplete) {
    // The callback is moved into the routine, which must own it until the wait ends, long after
    // this call has returned.
    StartRoutine(TrackRoutine(std::move(onActionComplete)));
}

engine::Routine DailyQuestCamera::TrackRoutine(std::function<void()> onActionComplete) {
    co_await engine::Seconds(TrackSeconds);
    if (onActionComplete) onActionComplete();
}

void CelebrateCamera::OnEnable() {
    PlayerCelebrateHandler::OnCelebrationStateChanged.Add(this, &CelebrateCamera::OnCelebrationStateChanged);
}

void CelebrateCamera::OnDisable() {
    PlayerCelebrateHandler::OnCelebrationStateChanged.Remove(this, &CelebrateCamera::OnCelebrationStateChanged);
}

}  // namespace game
