/*
 * Prepares the cut-scene's actors, sound and cameras, one small step for each signal of the
 * timeline. The starting places and walking magnitudes come from authored lists, and the saved
 * record decides whether the van is heard.
 */
#include "firstplay/intro/intro_helper.h"

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/spline/spline_follower.h"
#include "foundation/levels/level_references.h"
#include "foundation/saving/persist_manager.h"
#include "idle/characters/character_animator.h"
#include "presentation/camera/main_camera_controller.h"

namespace game {

void IntroHelper::BeforeFinish() { LevelReferences::Instance()->mainCameraController->ForceUpdateCameraBrain(1); }

void IntroHelper::PlayVanSound() {
    const PersistManager& record = *PersistManager::Instance();
    if (record.SoundsEnabled() && !record.IsIntroCutSceneDone()) source->Play();
}

void IntroHelper::StopVanSound() { source->Stop(); }

void IntroHelper::SetSplinePositionPairs() {
    for (const SplinePositionPair& pair : pairs) {
        pair.splineController->SetDistance(pair.position);
        pair.splineController->Refresh();
    }
}

void IntroHelper::SetMagnitudePairs() {
    for (const AnimationMagnitudePair& pair : magnitudePairs) pair.characterAnimator->SetMagnitude(pair.magnitude);
}

// The angle is a heading and not a step: 90 twice in a row still ends at 90, and 0 turns the actor
// back. The turn takes 0.35 seconds at an even speed.
void TimelineIdlePlayer::RotateModel(int degrees) {
    engine::tween::LocalRotate(*rotateTarget, {0, degrees, 0}, 0.35f).Ease(engine::Ease::Linear);
}

}  // namespace game
