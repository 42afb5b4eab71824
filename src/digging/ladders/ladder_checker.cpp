/*
 * Takes the player onto a ladder, along its spline and off at either end. The trigger callbacks
 * remember the ladder in reach, and CheckLadderStates either tries to mount it or steers the climb
 * under way. TryClimb starts the spline controller, and Mount then hangs the player on _follower,
 * which copies this object's place. Steering sets the direction and speed, from the stick or from
 * AutoClimb. A spline end or a block below leads to OnPointReached, which lets go before telling
 * the listeners.
 */
#include "digging/ladders/ladder_checker.h"

#include "digging/ladders/ladder_controller.h"
#include "digging/level/prison_level_controller.h"
#include "digging/mining/mine_controller.h"
#include "digging/mining/power_up_popup.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/spline/spline.h"
#include "engine/ui/joystick.h"
#include "engine/world/scene.h"
#include "foundation/managers/input_manager.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_listener.h"
#include "idle/characters/character_brain_base.h"

namespace game {
namespace {

namespace tween = engine::tween;
using engine::Vector3;

const LadderSettings& Settings() { return GameSettings::Current()->ladderSettings; }
// The settings list holds the top group first and the bottom group second.
const LadderPositionGroup& GroupAt(bool isTop) { return Settings().ladderPositionGroups.at(isTop ? 0 : 1); }
const LadderObstacleCheckData& Feeler(bool up) {
    return up ? Settings().ladderObstacleUp : Settings().ladderObstacleDown;
}
const engine::Joystick& Stick() { return *InputManager::Instance()->joystick; }

bool IsStickInside(const LadderPositionGroup& group) {
    const auto within = [](float value, float min, float max) { return value >= min && value <= max; };
    return within(Stick().Vertical(), group.verticalMin, group.verticalMax) &&
           within(Stick().Horizontal(), group.horizontalMin, group.horizontalMax);
}

}  // namespace

void LadderChecker::OnCreate() {
    _player = character->GetTransform();
    // The player will hang on the follower, which copies this transform. Were this object still
    // below the player, each would move the other.
    GetTransform().SetParent(nullptr);
    _follower = GetObject().GetScene().Add("LadderSplineFollower").GetTransform();
    splineController->SetEnabled(false);
    splineController->onControlPointReached.Add(this, &LadderChecker::OnControlPointReached);
}

void LadderChecker::Restart() {
    LetGo();
    _ladderController = nullptr;
}

// Keeps _ladderController, which OnPointReached still hands to its listeners. Clearing the flags
// also stops a Mount that is waiting for the end of the frame and ends the loop in AutoClimb.
void LadderChecker::LetGo() {
    _onLadder = _autoClimb = false;
    tween::Kill(*this);
    splineController->SetEnabled(false);
}

// Also while staying: a restart forgets the ladder, and the player may not have left it.
void LadderChecker::OnTriggerStay(engine::Collider& other) {
    // The first ladder touched is kept; a second one that overlaps it cannot take its place until
    // the first is forgotten.
    if (!_ladderController) _ladderController = other.GetComponentInParent<LadderController>();
}

void LadderChecker::OnTriggerExit(engine::Collider&) {
    // A climber who forgot the ladder could never get off it.
    if (_onLadder) return;
    // Has to run while the ladder is still set, as it returns at once without one.
    SetDirectionByVerticalAxis(0, true);
    _ladderController = nullptr;
}

// The path is ridden frame by frame, so the climber would judder if carried in physics steps alone.
void LadderChecker::OnFrame() {
    if (_onLadder) PlaceFollower();
}

void LadderChecker::PlaceFollower() {
    engine::Transform& transform = GetTransform();
    transform.SetRotation(_ladderController ? _ladderController->UprightRotation() : engine::kIdentity);
    // Off the ladder this object trails the player. On it the position is left alone, because the
    // ride along the spline sets it.
    if (!_onLadder) transform.SetPosition(_player->Position());
    _follower->SetPositionAndRotation(transform.Position(), transform.Rotation());
}

void LadderChecker::CheckLadderStates() {
    _isClimbing = false;
    PlaceFollower();
    // Ends the step for a player on foot too, so no mount can begin in these states; Halt itself
    // acts only on a climber.
    if (_disabled || character->CustomSnapping() || !jumpListener->IsStateActive()) return Halt();
    if (_onLadder) return SetDirectionByVerticalAxis(Stick().Vertical(), true);
    if (!CanClimb()) return;

    splineController->SetPath(_ladderController->spline);
    const auto [point, isTop] = _ladderController->GetClosestPoint(_player->Position());
    const LadderPositionGroup& group = GroupAt(isTop);
    // The distance is squared, so distanceActivation is too: a value of 4 reaches 2 units.
    if (IsStickInside(group) && engine::SqrDistance(_player->Position(), point) < group.distanceActivation) {
        TryClimb(point, isTop, group);
    }
}

// Makes the distance test of CheckLadderStates for the bottom end alone, leaving out the stick and
// changing nothing.
bool LadderChecker::CanMountUpHere() const {
    if (_onLadder || !_player || !CanClimb()) return false;
    const auto [point, isTop] = _ladderController->GetClosestPoint(_player->Position());
    return !isTop && engine::SqrDistance(_player->Position(), point) < GroupAt(false).distanceActivation;
}

bool LadderChecker::CanClimb() const {
    return _ladderController && !_disabled && _ladderController->CanInteract() && !mineController->IsClimbDisabled();
}

void LadderChecker::TryClimb(Vector3 point, bool isTop, const LadderPositionGroup& group) {
    // At the top, a player too far below the rim is turned away: with the point at 10 and offsetY
    // at 0.5, a follower at 10.4 does not mount. One high enough jumps if a landing is found, and
    // mounts otherwise.
    if (isTop && (_follower->Position().y < point.y + group.offsetY || TryJump())) return;

    // Keeps the controller from carrying the climber off before the first steering call sets a
    // speed.
    splineController->speed = 0;
    splineController->SetEnabled(true);
    _ladderController->SetSplinePosition(*splineController, isTop);
    // Mount reads _onLadder only after its first wait, so the flag can be set below.
    StartRoutine(Mount(point));
    _onLadder = true;
    onLadderAction.Raise(true, isTop, _ladderController->Constraints());
}

bool LadderChecker::TryJump() {
    if (!_ladderController->CanJump() || !mineController->CanJump()) return false;
    const LadderJumpRaycastData& jump = Settings().ladderJumpRaycastData;
    const auto landing =
        engine::physics::Raycast(_ladderController->TopPointTempPos(), jump.direction, jump.distance, jump.layerMask);
    if (!landing) return false;
    onJumpTriggered.Raise(landing->point, *_ladderController);
    // From here on CheckLadderStates and CanClimb refuse, so no mount cuts into the jump.
    _disabled = true;
    return true;
}

engine::Routine LadderChecker::Mount(Vector3 point) {
    co_await engine::EndOfFrame();
    // LetGo may have run during the wait, and a player who is off the ladder again must not be
    // attached.
    if (!_onLadder) co_return;

    const LadderSettings& settings = Settings();
    // Moved before the player is attached, so that the local tweens below lead to an offset from
    // the mounting point.
    _follower->SetPosition(point);
    _player->SetParent(_follower);
    tween::Kill(*this);
    tween::LocalRotate(*_player, settings.rotate, settings.snapDuration).Id(*this);
    tween::LocalMove(*_player, settings.positionOffset, settings.snapDuration).Id(*this);

    const auto offer = PrisonLevelController::Instance()->upgradePopup;
    if (offer && PowerUpPopup::IsShowing()) offer->Hide(false);
}

void LadderChecker::SetDirectionByVerticalAxis(float vertical, bool checkJoystick) {
    if (!_ladderController) return;
    if (mineController->IsMining()) return Halt();
    if (_autoClimb) {
        // In the first frame of an automatic climb neither the stick nor the new direction steers.
        if (_autoClimbBlocked) return;
        _isClimbing = true;
        return SetDirectionAndSpeed(_autoClimbDirection);
    }
    if (IsAnyBlocked(vertical)) return;

    // With a dead zone of 0.2, a held stick at 0.1 leaves the climber at rest. Without
    // checkJoystick the value counts as a climb however small it is.
    _isClimbing = !checkJoystick || (Stick().IsHeld() && std::abs(vertical) >= Settings().joystickDeadZone);
    SetDirectionAndSpeed(_ladderController->GetMovementDirection(vertical));
}

// Nothing feels for blocks during a swing or a catch, so the climber must not travel on.
void LadderChecker::Halt() {
    if (!_onLadder) return;
    _isClimbing = false;
    splineController->speed = 0;
    onLadderState.Raise(false, _currentMovement);
}

void LadderChecker::SetDirectionAndSpeed(engine::SplineDirection direction) {
    const PlayerSettings& player = GameSettings::Current()->playerSettings;
    // Compared with the ladder's own answer for down, since a spline may run either way. At a
    // climb speed of 2 and a slipMultiplier of 1.5, the climber goes up at 2 and down at 3.
    const bool isSliding = _isClimbing && direction == _ladderController->GetMovementDirection(-1);
    splineController->direction = direction;
    splineController->speed = _isClimbing ? player.ClimbSpeed() * (isSliding ? player.slipMultiplier : 1) : 0;

    const LadderMovement movement = isSliding ? LadderMovement::Backward : LadderMovement::Forward;
    onLadderState.Raise(_isClimbing, movement);
    // Compares with the previous movement, so _currentMovement may change only afterwards.
    // Standing still counts as Forward, so stopping a slide is a change as well.
    if (movement != _currentMovement && _onLadder) onMovementDirectionChanged.Raise(movement, _isClimbing);
    _currentMovement = movement;
}

// Zero counts as down. A block above only stops the climber, while one below is treated as the
// foot of the ladder and ends the climb.
bool LadderChecker::IsAnyBlocked(float vertical) {
    const bool up = vertical > 0;
    if (!IsBlocked(Feeler(up))) return false;
    Halt();
    if (!up && _onLadder) OnPointReached(false);
    return true;
}

bool LadderChecker::IsBlocked(const LadderObstacleCheckData& sphere) {
    const Vector3 center = GetTransform().Position() + engine::kUp * sphere.sphereY;
    // Only the number of hits matters; _result is just the buffer the query needs.
    return engine::physics::OverlapSphere(center, sphere.sphereRadius, _result, sphere.layerMask) > 0;
}

void LadderChecker::OnControlPointReached(const engine::SplineMoveEvent& event) {
    if (!_ladderController) return;
    if (event.point == _ladderController->TopPoint()) return OnPointReached(true);
    if (event.point == _ladderController->BotPoint()) OnPointReached(false);
}

void LadderChecker::OnPointReached(bool isTop) {
    // Comes first, so that the calls below find the climber already off the ladder.
    LetGo();
    mineController->OnPointReached();
    onPointReached.Raise(isTop, *_ladderController);
}

void LadderChecker::OnMineNotFoundClick() {
    if (!CanClimb() || _isClimbing || _onLadder) {
        // A block in reach of the ladderObstacleAutoUp sphere sends the climber up, otherwise
        // down. Off the ladder both calls do nothing, because CanAutoClimb requires _onLadder.
        return IsBlocked(Settings().ladderObstacleAutoUp) ? TryAutoClimbForward() : TryAutoClimbBackward();
    }
    // A player who is being lifted out of the shaft, or put at its rim, is not to be pulled back in.
    if (character->CustomSnapping()) return;
    const auto [point, isTop] = _ladderController->GetClosestPoint(_player->Position());
    if (!isTop) return;
    splineController->SetPath(_ladderController->spline);
    TryClimb(point, true, GroupAt(true));
    // Has no effect if TryClimb turned the player away or made them jump, since _onLadder is then
    // still false.
    TryAutoClimbBackward();
}

// The stick would end the climb at once, and a held dig button would start it again in every frame: the climber would
// neither answer the stick nor feel for blocks.
bool LadderChecker::CanAutoClimb() const { return _onLadder && !_autoClimb && !Stick().IsHeld(); }

void LadderChecker::TryAutoClimbForward() {
    if (CanAutoClimb()) StartRoutine(AutoClimb(true));
}

void LadderChecker::TryAutoClimbBackward() {
    if (CanAutoClimb() && autoClimbListener->IsStateActive()) StartRoutine(AutoClimb(false));
}

// Moves nothing by itself: it holds _autoClimb up while the conditions last, and
// SetDirectionByVerticalAxis turns that into motion. The feeler is checked here because that
// branch skips IsAnyBlocked.
engine::Routine LadderChecker::AutoClimb(bool up) {
    _autoClimb = _autoClimbBlocked = true;
    _autoClimbDirection = _ladderController->GetMovementDirection(up ? 1 : -1);
    co_await engine::EndOfFrame();
    _autoClimbBlocked = false;

    while (_onLadder && _autoClimb && autoClimbListener->IsStateActive() && !IsBlocked(Feeler(up)) &&
           !Stick().IsHeld()) {
        co_await engine::EndOfFrame();
    }
    // Hands the steering back to the stick, so the next CheckLadderStates stops a climber whose
    // stick is at rest.
    _autoClimb = false;
}

}  // namespace game
