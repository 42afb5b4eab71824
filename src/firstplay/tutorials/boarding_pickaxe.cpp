/*
 * Flies an object in along a spline, stands it upright, then spins and bobs it until something
 * with a PlayerBrain touches it. Show starts the flight; OnReached stops the spline and leads into
 * the idle motion. The touch raises OnPickup and shrinks the object until it is switched off.
 */
#include "firstplay/tutorials/boarding_pickaxe.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/spline/spline_follower.h"
#include "presentation/audio/sound_manager.h"
#include "prison/player/player_brain.h"

namespace game {
namespace {

using engine::Ease;
namespace tween = engine::tween;

constexpr engine::Vector3 kUpright{270, 0, 0};
constexpr float kFloatHeight = 0.5f;

}  // namespace

void BoardingPickaxe::OnEnable() { GetTransform().SetLocalScale(engine::kZero); }

void BoardingPickaxe::Show() {
    tween::Scale(GetTransform(), 1, 0.7f).From(0.0f).Ease(Ease::OutBack);
    splineController->Play();
}

void BoardingPickaxe::Hide(bool playSound) {
    // The spin repeats for ever and the bob restarts itself, so both must be stopped before the
    // shrink.
    tween::KillOf(GetTransform());
    if (playSound) SoundManager::Instance()->PlaySound("pop");
    tween::Scale(GetTransform(), 0, 1).Ease(Ease::OutBack).OnComplete([this] { GetObject().SetActive(false); });
}

void BoardingPickaxe::OnReached() {
    splineController->Pause();
    splineController->SetEnabled(false);
    tween::Rotate(GetTransform(), kUpright, 0.75f).OnComplete([this] {
        SetEnable();
        tween::LocalRotate(GetTransform(), kUpright + engine::Vector3(0, 360, 0), 2, engine::Turn::Beyond360)
            .From(kUpright)
            .Ease(Ease::Linear)
            .Loops(engine::Tween::kForever);
        FloatUpAndDown();
    });
}

void BoardingPickaxe::SetEnable() { collider->SetEnabled(true); }

// Each leg starts its opposite: from -1 the object sinks 0.5 in two seconds, then rises 0.5 to
// where it began, since the moves are relative.
void BoardingPickaxe::Float(float direction) {
    tween::MoveY(GetTransform(), direction * kFloatHeight, 2)
        .Relative()
        .Ease(Ease::InOutSine)
        .OnComplete([this, direction] { Float(-direction); });
}

void BoardingPickaxe::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetComponent<PlayerBrain>()) return;
    OnPickup.Raise();
    Hide(false);
}

}  // namespace game
