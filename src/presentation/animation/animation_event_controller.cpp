/*
 * Turns the named events of animation clips into actions. OnMessage looks up the name and runs its
 * method, which raises an event for listeners or plays a particle or sound itself. Steps, crawling
 * and vomiting also depend on state set from outside: invokeStep, the magnitude and _canPlayVomit.
 */
#include "presentation/animation/animation_event_controller.h"

#include <map>

#include "digging/mining/mine_controller.h"
#include "digging/mining/mine_tool.h"
#include "digging/mining/player_tool_handler.h"
#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "idle/characters/character_animator.h"
#include "presentation/effects/particle_manager.h"

namespace game {
namespace {

constexpr float kCrawlMagnitude = 0.5f;
constexpr int kVomitOdds = 3;

}  // namespace

bool AnimationEventController::OnMessage(std::string_view name, const std::string& argument) {
    using Self = AnimationEventController;
    // Built at the first message and shared by all characters. The keys only view their text,
    // which works because they are literals. A method that a clip should reach by name needs an
    // entry here.
    static const std::map<std::string_view, void (Self::*)()> kReceivers{
        {"OnStepRight", &Self::OnStepRight},
        {"OnStepLeft", &Self::OnStepLeft},
        {"OnHitR", &Self::OnHitR},
        {"OnHitL", &Self::OnHitL},
        {"OnHitFootR", &Self::OnHitFootR},
        {"OnHitFootL", &Self::OnHitFootL},
        {"OnSlapped", &Self::OnSlapped},
        {"OnCrawlRight", &Self::OnCrawlRight},
        {"OnCrawlLeft", &Self::OnCrawlLeft},
        {"Complete", &Self::Complete},
        {"FakeProgress", &Self::FakeProgress},
        {"CelebrateEnded", &Self::CelebrateEnded},
        {"OnResourceHit", &Self::OnResourceHit},
        {"PlayMineParticle", &Self::PlayMineParticle},
        {"PlayHitSound", &Self::PlayHitSound},
        {"PlayFakeEffect", &Self::PlayFakeEffect},
        {"PlayMineParticleNpc", &Self::PlayMineParticleNpc},
        {"PlayCryParticleNpc", &Self::PlayCryParticleNpc},
        {"PlayKissEffect", &Self::PlayKissEffect},
        {"OnVomit", &Self::OnVomit},
        {"OnCaughtAnimation", &Self::OnCaughtAnimation},
        {"OnAnimationTrigger", &Self::OnAnimationTrigger},
        {"OnSlapRecovered", &Self::OnSlapRecovered},
    };

    // Kept out of the table, whose methods take no argument.
    if (name == "TryInvokeStep") {
        TryInvokeStep(argument);
        return true;
    }
    const auto receiver = kReceivers.find(name);
    if (receiver == kReceivers.end()) return false;
    (this->*receiver->second)();
    return true;
}

engine::Vector3 AnimationEventController::HitPosition() const { return hitPoint->Position(); }

void AnimationEventController::SetCanPlayVomit(bool state) {
    _canPlayVomit = state;
    // Withdrawing the permission also stops an effect that is already playing.
    if (!state) vomitParticle->Stop();
}

void AnimationEventController::TryInvokeStep(const std::string& value) {
    // The flag starts as false, so a character raises no steps until it is switched on.
    if (invokeStep) onStep.Raise(value);
}

void AnimationEventController::TryInvokeCrawl(engine::Ref<engine::Transform> hand) {
    // The limit itself does not count: 0.5 raises nothing, 0.6 does. The magnitude starts at 0, so
    // hands stay silent until SetMagnitude is called.
    if (_magnitude > kCrawlMagnitude) onCrawlHandTrigger.Raise(hand->Position());
}

void AnimationEventController::OnHitR() { onHit.Raise(rightHand->Position()); }
void AnimationEventController::OnHitL() { onHit.Raise(leftHand->Position()); }
void AnimationEventController::OnHitFootR() { onHit.Raise(rightFoot->Position()); }
void AnimationEventController::OnHitFootL() { onHit.Raise(leftFoot->Position()); }
// This event is static, unlike the others: a listener hears of every character's slap and gets
// only the place.
void AnimationEventController::OnSlapped() { onSlapped.Raise(headPoint->Position()); }

// Anybody can play the swings, and the player's model is also shown where there is nothing to dig.
void AnimationEventController::PlayMineParticle() {
    if (mineController) mineController->PlayHitParticle();
}

void AnimationEventController::PlayHitSound() {
    if (mineController) mineController->PlayHitSound();
}

void AnimationEventController::PlayFakeEffect() {
    // Both calls bring their own check for the mine controller.
    PlayMineParticle();
    PlayHitSound();
}

void AnimationEventController::PlayMineParticleNpc() {
    // Goes through the shared manager, since only the player's model has a mine controller to play
    // the hit.
    ParticleManager::Instance()->SpawnParticle("mine_rock_2", rightHand->Position());
}

void AnimationEventController::PlayCryParticleNpc() { cryParticle->Play(); }
void AnimationEventController::PlayKissEffect() { kiss->PlayParticle(); }

void AnimationEventController::OnVomit() {
    // The permission is tested first, so no random number is drawn without it.
    if (_canPlayVomit && engine::Random::Range(0, kVomitOdds) == 0) vomitParticle->Play();
}

void AnimationEventController::OnCaughtAnimation() {
    characterAnimator->UseAnimationParticle(AnimationParticleType::Cry);
    // The player may be holding no tool, so the tool is checked as well as its handler; other
    // characters only cry.
    if (playerToolHandler && playerToolHandler->currentTool) playerToolHandler->currentTool->SetPhysicState(true);
}

}  // namespace game
