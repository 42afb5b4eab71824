/*
 * Grows a ladder one segment at a time and answers a climber's questions about its ends. After a
 * short wait Init hides both end pieces and lays the authored segments. From then on a destroyed
 * block, or the end of bot's growth tween, leads through TryAddLadder to CreatePart, until the ray
 * from bot hits something or maxLenght is reached. Each part ends in FitToLength, which keeps the
 * trigger and path points in step with _ladders. The climbing methods use isUp to tell the world's
 * top from the path's start.
 */
#include "digging/ladders/ladder_controller.h"

#include "digging/blocks/block.h"
#include "digging/level/prison_level_controller.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/spline/spline.h"
#include "foundation/settings/game_settings.h"
#include "prison/player/player_brain.h"

namespace game {
namespace {

namespace tween = engine::tween;
using engine::Vector3;

constexpr float kStartDelay = 0.1f;
constexpr float kTurnOverSeconds = 0.1f;
// Init turns the ladder by this and UprightRotation takes the same turn off again, so both must go
// on using one value.
constexpr Vector3 kUpsideDown{0, 180, 180};
constexpr int kFewestToClimb = 4;
/// How far from the end of the path a climber starts.
constexpr float kMountMargin = 0.1f;

const LadderSettings& Settings() { return GameSettings::Current()->ladderSettings; }

engine::Tween Grow(engine::Transform& piece, Vector3 scale) {
    // bot grows anew with each part, so its running tween is dropped first; two tweens would fight
    // over one scale.
    tween::KillOf(piece);
    return tween::Scale(piece, scale, Settings().scaleDuration).From(engine::kZero);
}

}  // namespace

void LadderController::OnEnable() {
    Block::onBlockDestroyed.Add(this, &LadderController::TryAddLadder);
    PlayerBrain::OnMiningStatusChanged.Add(this, &LadderController::SetDisabledState);
}

void LadderController::OnDisable() {
    Block::onBlockDestroyed.Remove(this, &LadderController::TryAddLadder);
    PlayerBrain::OnMiningStatusChanged.Remove(this, &LadderController::SetDisabledState);
}

void LadderController::OnStart() { StartRoutine(InitAfterTheLevel()); }

// By then the blocks that were dug in an earlier run are gone. Switching the ladder off ends the routine.
engine::Routine LadderController::InitAfterTheLevel() {
    // Holds off CanInteract and CanJump. Init does not lift it; SetDisabledState(true) does, when
    // mining begins.
    _disabled = true;
    co_await engine::Seconds(kStartDelay);
    Init();
}

void LadderController::Init() {
    top->GetObject().SetActive(false);
    bot->GetObject().SetActive(false);
    if (isUp) {
        tween::LocalRotateTo(GetTransform(), engine::Euler(kUpsideDown), kTurnOverSeconds);
        tween::LocalRotate(*modelFolder, {0, 180, 0}, kTurnOverSeconds);
    } else {
        topPoint->GetTransform().SetLocalPosition({0, Settings().upOffset, 0});
        bot->SetLocalPosition(engine::kZero);
    }
    // These parts skip CanAddLadder, so neither maxLenght nor a block in the way holds them back.
    for (int i = 0; i < createAtStart; ++i) CreatePart();
}

void LadderController::TryAddLadder() {
    // bot's tween can end after OnDisable has dropped the subscriptions, so the object's own state
    // is tested too.
    if (GetObject().ActiveSelf() && CanAddLadder()) CreatePart();
}

bool LadderController::CanAddLadder() const {
    return LadderCount() < maxLenght &&
           !engine::physics::Raycast(bot->Position(), Direction(), DirectionOffset, hitLayers);
}

void LadderController::CreatePart() {
    engine::Transform& segment = CreateMiddleSegment();
    top->GetObject().SetActive(true);
    bot->GetObject().SetActive(true);

    // The end moves at once: a second block that breaks in this frame must probe from the new place.
    bot->SetLocalPosition(segment.LocalPosition() + engine::kDown * MiddleSize);
    Grow(segment, segment.LocalScale()).Ease(engine::Ease::OutBack);
    // The next part is tried when bot has grown, so one dug block can let several segments follow,
    // one after another.
    Grow(*bot, engine::kOne).OnComplete(this, [this] { TryAddLadder(); });
    if (!top->GetObject().ActiveInHierarchy()) Grow(*top, engine::kOne);
    FitToLength();
}

engine::Transform& LadderController::CreateMiddleSegment() {
    engine::SceneObject& segment = middleTemplate->Instantiate(modelFolder);
    // The count is taken before this segment joins the list: the first sits at 0, the second at
    // -0.3796, the third at -0.7592.
    segment.GetTransform().SetLocalPosition({0, -MiddleSize * static_cast<float>(LadderCount()), 0});
    segment.GetTransform().SetLocalRotation(engine::kIdentity);
    _ladders.emplace_back(segment);
    return segment.GetTransform();
}

void LadderController::FitToLength() {
    const LadderSettings& settings = Settings();
    const float length = static_cast<float>(LadderCount()) * MiddleSize + TopSize;
    trigger->SetLocalScale({1, length, 1});
    botPoint->GetTransform().SetLocalPosition({0, -length - (isUp ? settings.upOffset : 0), 0});
    topPointTemp->SetPosition(topPoint->GetTransform().Position() + settings.ladderPositionGroups.at(0).climbOffset);
    botPointTemp->SetPosition(botPoint->GetTransform().Position() + settings.ladderPositionGroups.at(1).climbOffset);
}

void LadderController::Reset() {
    // The list has to be empty before CreatePart, which places the new segment by its count.
    for (const auto& segment : std::exchange(_ladders, {})) engine::Destroy(*segment);
    botPoint->GetTransform().SetLocalPosition(engine::kZero);
    botPointTemp->SetLocalPosition(engine::kZero);
    topPointTemp->SetLocalPosition(engine::kZero);
    CreatePart();
}

void LadderController::SetActivity(bool state) {
    if (state) return;
    _disabled = true;
    GetObject().SetActive(false);
}

bool LadderController::CanInteract() const {
    return LadderCount() >= kFewestToClimb && !_disabled && PrisonLevelController::Instance()->CanInteractLadder();
}

bool LadderController::CanJump() const {
    return LadderCount() < Settings().ladderJumpRaycastData.maximumAmount && !_disabled;
}

Vector3 LadderController::TopPointTempPos() const { return topPointTemp->Position(); }

engine::Quaternion LadderController::UprightRotation() const {
    const engine::Quaternion rotation = GetTransform().Rotation();
    // The turn is the last factor of the rotation, so its inverse on the right cancels it; this is
    // exact once Init's tween has ended.
    return isUp ? rotation * engine::Inverse(engine::Euler(kUpsideDown)) : rotation;
}

void LadderController::SetSplinePosition(engine::SplineFollower& follower, bool isTop) const {
    // The path starts at topPoint. On a path 2 units long, the top is at 1.9 for an upside-down
    // ladder and at 0.1 for an upright one.
    follower.SetDistance(isTop == isUp ? spline->Length() - kMountMargin : kMountMargin);
}

engine::SplineDirection LadderController::GetMovementDirection(float vertical) const {
    return (vertical > 0) == isUp ? engine::SplineDirection::Forward : engine::SplineDirection::Backward;
}

LadderController::MountPoint LadderController::GetClosestPoint(Vector3 position) const {
    const Vector3 upper = (isUp ? botPointTemp : topPointTemp)->Position();
    const Vector3 lower = (isUp ? topPointTemp : botPointTemp)->Position();
    if (engine::SqrDistance(position, lower) < engine::SqrDistance(position, upper)) return {lower, false};
    return {upper, true};
}

}  // namespace game
