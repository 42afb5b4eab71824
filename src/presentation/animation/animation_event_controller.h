#pragma once

#include <string>

#include "engine/world/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class AnimationParticle;
class CharacterAnimator;
class MineController;
class PlayerToolHandler;

/// Receives the events of a character's clips, on the animator's own object, and relays them to whoever cares.
class AnimationEventController : public engine::Component {
public:
    /// With the position of the slapped head.
    inline static engine::Event<engine::Vector3> onSlapped;

    /// With "LeftFoot" or "RightFoot".
    engine::Event<const std::string&> onStep;
    engine::Event<> onWorkActionComplete;
    engine::Event<> onFakeWorkActionComplete;
    engine::Event<> onCelebrateComplete;
    engine::Event<> onResourceHit;
    /// With the position of the fist or foot.
    engine::Event<engine::Vector3> onHit;
    engine::Event<engine::Vector3> onCrawlHandTrigger;

    // Authored.
    engine::Ref<CharacterAnimator> characterAnimator;
    /// These two are set on the player's model only.
    engine::Ref<MineController> mineController;
    engine::Ref<PlayerToolHandler> playerToolHandler;
    engine::Ref<engine::Transform> rightHand;
    engine::Ref<engine::Transform> leftHand;
    engine::Ref<engine::Transform> rightHandReal;
    engine::Ref<engine::Transform> leftHandReal;
    engine::Ref<engine::Transform> rightHandIndex;
    engine::Ref<engine::Transform> rightFoot;
    engine::Ref<engine::Transform> leftFoot;
    engine::Ref<engine::Transform> headPoint;
    engine::Ref<AnimationParticle> kiss;
    engine::Ref<engine::ParticleSystem> cryParticle;
    engine::Ref<engine::ParticleSystem> vomitParticle;
    engine::Ref<engine::Transform> hitPoint;
    engine::Ref<engine::Transform> spine2;
    bool invokeStep = false;

    engine::Vector3 HitPosition() const;
    bool CanPlayVomit() const { return _canPlayVomit; }
    void SetCanPlayVomit(bool state);
    /// The character's walk blend.
    void SetMagnitude(float magnitude) { _magnitude = magnitude; }

    // The clips' events.
    void OnStepRight() { TryInvokeStep("RightFoot"); }
    void OnStepLeft() { TryInvokeStep("LeftFoot"); }
    void TryInvokeStep(const std::string& value);
    void OnHitR();
    void OnHitL();
    void OnHitFootR();
    void OnHitFootL();
    void OnSlapped();
    void OnCrawlRight() { TryInvokeCrawl(rightHandReal); }
    void OnCrawlLeft() { TryInvokeCrawl(leftHandReal); }
    void Complete() { onWorkActionComplete.Raise(); }
    void FakeProgress() { onFakeWorkActionComplete.Raise(); }
    void CelebrateEnded() { onCelebrateComplete.Raise(); }
    void OnResourceHit() { onResourceHit.Raise(); }
    void PlayMineParticle();
    void PlayHitSound();
    void PlayFakeEffect();
    void PlayMineParticleNpc();
    void PlayCryParticleNpc();
    void PlayKissEffect();
    void OnVomit();
    void OnCaughtAnimation();
    void OnAnimationTrigger() {}
    void OnSlapRecovered() {}

private:
    bool OnMessage(std::string_view name, const std::string& argument) override;
    void TryInvokeCrawl(engine::Ref<engine::Transform> hand);

    bool _canPlayVomit = false;
    float _magnitude = 0;
};

}  // namespace game
