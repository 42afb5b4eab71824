#pragma once

#include <array>

#include "engine/physics/rigidbody.h"
#include "engine/spline/spline_follower.h"

namespace game {

class CharacterBrainBase;
class GameStateListener;
class LadderController;
class MineController;
struct LadderObstacleCheckData;
struct LadderPositionGroup;

/// Up a ladder and down it, whichever way its path runs.
enum class LadderMovement { Forward, Backward };

/// Finds the ladder that the player stands at, puts the player on it and climbs by joystick or by itself.
/// It leaves the player's tree at the start: on a ladder it rides the path, and the player hangs on its follower.
class LadderChecker : public engine::Component {
public:
    /// With whether the player got on, and whether at the top.
    engine::Event<bool, bool, engine::BodyConstraints> onLadderAction;
    /// With whether it is the top.
    engine::Event<bool, LadderController&> onPointReached;
    /// The bool of these two is whether the player is climbing.
    engine::Event<bool, LadderMovement> onLadderState;
    engine::Event<LadderMovement, bool> onMovementDirectionChanged;
    /// With where the jump lands.
    engine::Event<engine::Vector3, LadderController&> onJumpTriggered;

    // Authored.
    engine::Ref<CharacterBrainBase> character;
    /// On this object, and added before this component.
    engine::Ref<engine::SplineFollower> splineController;
    engine::Ref<MineController> mineController;
    /// Gates every use of a ladder.
    engine::Ref<GameStateListener> jumpListener;
    engine::Ref<GameStateListener> autoClimbListener;

    bool OnLadder() const { return _onLadder; }
    /// The ladder that the player stands at, if any.
    engine::Ref<LadderController> FoundLadder() const { return _ladderController; }
    /// Whether the stick pushed straight up would put the player on that ladder from where he stands.
    bool CanMountUpHere() const;
    /// True during an automatic climb.
    bool IsMiningDisabled() const { return _autoClimb; }
    void SetDisabled(bool state) { _disabled = state; }
    void Restart();

    /// A tap that started no swing. The ladder has no use for it.
    void OnClick() {}
    /// A tap that found no block in reach: climbs towards the next one, or down to the tunnel.
    void OnMineNotFoundClick();
    void TryAutoClimbForward();
    void TryAutoClimbBackward();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override { CheckLadderStates(); }
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void CheckLadderStates();
    void PlaceFollower();
    void Halt();
    void LetGo();
    bool CanClimb() const;
    bool CanAutoClimb() const;
    void TryClimb(engine::Vector3 point, bool isTop, const LadderPositionGroup& group);
    bool TryJump();
    engine::Routine Mount(engine::Vector3 point);
    void SetDirectionByVerticalAxis(float vertical, bool checkJoystick);
    void SetDirectionAndSpeed(engine::SplineDirection direction);
    bool IsAnyBlocked(float vertical);
    bool IsBlocked(const LadderObstacleCheckData& sphere);
    void OnControlPointReached(const engine::SplineMoveEvent& event);
    void OnPointReached(bool isTop);
    engine::Routine AutoClimb(bool up);

    std::array<engine::Ref<engine::Collider>, 10> _result;
    /// The ladder found; empty when there is none.
    engine::Ref<LadderController> _ladderController;
    engine::Ref<engine::Transform> _follower;
    engine::Ref<engine::Transform> _player;
    LadderMovement _currentMovement = LadderMovement::Forward;
    engine::SplineDirection _autoClimbDirection = engine::SplineDirection::Forward;
    bool _onLadder = false;
    bool _isClimbing = false;
    bool _autoClimb = false;
    /// An automatic climb holds still in its first frame.
    bool _autoClimbBlocked = false;
    bool _disabled = false;
};

}  // namespace game
