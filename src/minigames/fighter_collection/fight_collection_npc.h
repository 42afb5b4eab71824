#pragma once

#include <random>
#include <vector>

#include "engine/world/component.h"
#include "presentation/effects/effects_container.h"

namespace engine {
class ParticleSystem;
class Spline;
class SplineFollower;
}  // namespace engine

namespace game {

class AppearanceAttributeHandler;
class CharacterAnimator;
class CharacterCustomization;
class TimerElement;

/// One fighter of the collection: walks its path out and back, poses and taunts at the point, and reels from the
/// player's kick or punch.
class FightCollectionNpc : public engine::Component {
public:
    // Authored.
    /// The body on which the look is built.
    engine::Ref<engine::Transform> model;
    engine::Ref<AppearanceAttributeHandler> appearanceAttributeHandler;
    /// Its path is the level's, set when the level starts. Author it paused, with no speed.
    engine::Ref<engine::SplineFollower> splineController;
    /// Between taunts in the fight pose. Author it disabled.
    engine::Ref<TimerElement> emoteTimer;
    /// On while the fighter is out.
    EffectsContainer activityEffects;
    engine::Ref<engine::ParticleSystem> afraidParticle;
    /// The taunts; one plays at random.
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    engine::Ref<engine::Transform> punchPoint;
    engine::Ref<engine::Transform> kickPoint;

    engine::Transform& PunchPoint() const { return *punchPoint; }
    engine::Transform& KickPoint() const { return *kickPoint; }
    /// Kicked or punched in the current fight.
    bool IsBeaten() const { return _isBeaten; }
    bool IsFighting() const { return _isFighting; }
    CharacterAnimator& Animator() const;

    void Init();
    void SetSpline(engine::Ref<engine::Spline> spline);
    void SetState(bool state, bool animated);
    void SetGetKickedState(bool willKicked);
    void SetPunched();
    void TryAfraid();

private:
    float Lot();
    float Lot(engine::Vector2 range);
    void BuildLook();
    void SetAway();
    void Walk(bool forward);
    void OnWalkEnd(bool forward);
    void SetFightPose(bool state);
    void OnEmote();
    engine::Routine KickedRoutine();

    engine::Ref<CharacterCustomization> _customization;
    bool _isFighting = false;
    bool _isBeaten = false;
    /// Walking, posing or walking back; false once out of sight and still, with nothing to call back.
    bool _isOut = false;
    engine::RoutineHandle _kicked;
    /// Seeded from the fighter's place in the scene, so each looks his own and the same in every run.
    std::mt19937 _luck;
};

}  // namespace game
