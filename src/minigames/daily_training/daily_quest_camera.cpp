#include "minigames/daily_training/daily_quest_camera.h"

#include "engine/engine.h"
#include "presentation/effects/virtual_camera_activity_effect.h"

namespace game {

void DailyQuestCamera::SetCamera(bool state) {
    if (effect) effect->SetActivity(state);
}

void DailyQuestCamera::StartTrack(bool /*isForward*/, std::function<void()> onActionComplete) {
    StartRoutine(TrackRoutine(std::move(onActionComplete)));
}

engine::Routine DailyQuestCamera::TrackRoutine(std::function<void()> onActionComplete) {
    co_await engine::Seconds(TrackSeconds);
    if (onActionComplete) onActionComplete();
}

}  // namespace game
