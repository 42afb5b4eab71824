/*
 * Runs effects that are on or off: SetState filters out repeats and hands real changes to Play or
 * Stop. Tweens carry the object as their id, which is how Stop finds them.
 */
#include "presentation/effects/main_fx.h"

#include "engine/engine.h"

namespace game {

void MainFX::SetState(bool state) {
    // The new state is stored before Play or Stop runs.
    if (std::exchange(_isActive, state) == state) return;
    state ? Play() : Stop();
}

void ObjectFX::SetObjectsActive(bool state) {
    for (const auto& object : objects) object->SetActive(state);
}

void TweenFx::Stop() {
    engine::tween::Kill(GetObject());
    target->SetLocalScale(engine::kOne);
}

void PunchFx::Play() {
    engine::tween::PunchScale(*target, engine::Vector3(punchValue), duration, 1, 1)
        .Id(GetObject())
        .RealTime()
        .OnComplete(this, [this] { OnTweenComplete(); });
}

void ScaleLoopFX::Play() {
    // Starts the pulse from scale 1, so by default it swings between 1 and 1.03.
    Stop();
    engine::tween::Scale(*target, scale, duration)
        .Loops(engine::Tween::kForever, engine::Loop::Yoyo)
        .Ease(engine::Ease::InOutSine)
        .Id(GetObject());
}

void FXHandler::SetState(bool state) const {
    for (const auto& fx : fxList) fx->SetState(state);
}

}  // namespace game
