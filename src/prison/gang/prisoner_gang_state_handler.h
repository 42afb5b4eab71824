#pragma once

#include <string>

#include "engine/world/component.h"
#include "prison/gang/gang_character_data.h"

namespace engine {
class NavAgent;
}

namespace game {

class AnimationEventsAsset;
class GameStateListener;
class GangIndicatorController;
class GangReference;
class MoppingIndicatorController;
class PrisonerBrain;

/// Turns an inmate into the player's follower while the gang member whose look he wears is selected.
class PrisonerGangStateHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<GangIndicatorController> gangIndicatorController;
    engine::Ref<GameStateListener> followPlayerListener;
    /// While it holds, a member arrives in a level at the player's side.
    engine::Ref<GameStateListener> warpListener;
    /// Optional.
    engine::Ref<MoppingIndicatorController> moppingIndicatorController;
    /// The event set of a follower.
    engine::Ref<AnimationEventsAsset> animationEventsObject;
    engine::Ref<PrisonerBrain> brain;
    float speed = 4.25f;
    float rotateSpeed = 2;
    /// This near to his point he turns the player's way.
    float rotateDistance = 0.5f;
    /// This near he stops.
    float followDistance = 0.2f;

    /// Whether one of the members has this look.
    static bool IsDataFound(const GangMembers& members, const std::string& id);

    engine::Ref<AnimationEventsAsset> AnimationEventsObject() const { return animationEventsObject; }
    bool IsFollowingPlayer() const { return _isFollowingPlayer; }
    void SetIsFollowingPlayer(bool value);
    /// Keeps him out of paired events just after he was deselected.
    bool GangSelectLock() const { return _gangSelectLock; }
    bool IsGangIndicatorActive() const;
    bool CanFollowPlayer() const;

    void Init();
    void OnCharacterSelect(const GangMembers& members);
    void LoadFollowBehaviour();
    /// Puts him at the player's side if they have just come back from work, and answers whether it did.
    bool TryInstantFollow(engine::NavAgent& agent);
    /// One frame of following.
    void MoveToPlayer(engine::NavAgent& agent, const engine::Transform& player);
    void LerpRotate(const engine::Transform& point, const engine::Transform& player);

    // A follower's mop goes by its indicator alone.
    void OnSpongeStateChange(bool /*state*/) {}
    void LoadMoppingState() {}

private:
    void OnDestroy() override;
    void OnStateChanged() { LoadFollowBehaviour(); }
    engine::Routine StateLockRoutine();

    engine::Ref<GangReference> _gangRef;
    bool _isFollowingPlayer = false;
    bool _gangSelectLock = false;
    engine::RoutineHandle _stateLock;
};

}  // namespace game
