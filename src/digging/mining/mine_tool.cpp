/*
 * Shows, drops and animates the held tool, and plays its hit effects. MineTool passes activity and
 * physics on to its props, each of which handles its own body and place in the hand. The swing
 * code starts the moving part, stops it and then reports the hit.
 */
#include "digging/mining/mine_tool.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "foundation/extensions/rigidbody_extensions.h"
#include "foundation/utilities/action_utils.h"
#include "idle/economy/mine_tool_item.h"
#include "idle/upgrades/upgrade_listener.h"
#include "presentation/audio/sound_manager.h"

namespace game {
namespace {

constexpr engine::AnimationId Turn("Turn");
constexpr float kSpinUpSeconds = 0.15f;
constexpr float kRunOnSeconds = 0.5f;
constexpr float kSpinDownSeconds = 0.5f;

// Kills the tool's earlier spin first, so two tweens do not fight over the same float. The new one
// starts from the present value, so a change in mid-spin does not jump. The animator must be set.
engine::Tween Spin(const MineTool& tool, float to, float seconds) {
    engine::tween::Kill(tool.GetObject());
    engine::Animator& animator = *tool.animator;
    const auto get = [&animator] { return animator.GetFloat(Turn); };
    const auto set = [&animator](float value) { animator.SetFloat(Turn, value); };
    return engine::tween::Float(&animator, get, set, to, seconds).Id(tool.GetObject());
}

}  // namespace

void MineToolProp::SetPhysicState(bool state) {
    if (!physicSetEnabled) return;
    RigidbodyExtensions::Stop(*rb);
    rb->useGravity = state;
    rb->isKinematic = !state;
    if (state) return GetTransform().SetParent(nullptr);

    // The parent comes first, because the local position and rotation are measured from it.
    GetTransform().SetParent(parent);
    GetTransform().SetLocalPosition(engine::kZero);
    GetTransform().SetLocalRotation(engine::kIdentity);
}

void MineToolProp::SetActivity(bool state) { GetObject().SetActive(state); }

void MineTool::Init() { upgradeListener->onUpgraded.Add(this, &MineTool::OnUpgradeComplete); }

void MineTool::OnDestroy() {
    if (upgradeListener) upgradeListener->onUpgraded.Remove(this, &MineTool::OnUpgradeComplete);
}

const std::string& MineTool::Id() const { return upgradeListener->BaseIdContainer().UpgradeID(); }
bool MineTool::CanJump() const { return mineToolItem->canJump; }

void MineTool::SetActivity(bool state) {
    for (const auto& prop : props) prop->SetActivity(state);
    for (const auto& prop : dualWieldingProps) prop->SetActivity(state && mineToolItem->IsDualWielding());
    parent->SetActive(state);
}

void MineTool::SetPhysicState(bool state) {
    for (const auto& prop : props) prop->SetPhysicState(state);
}

void MineTool::PlayAnimatedPart() {
    for (const auto& particle : particles) particle->Play();
    if (animator) Spin(*this, 1, kSpinUpSeconds).Ease(engine::Ease::OutQuart);
}

void MineTool::StopAnimatedPart() {
    // The old spin ends at once, so the part holds its value for half a second and then slows to 0
    // over another half. A new swing in that time kills this tween, and the part keeps turning
    // between quick swings.
    if (animator) Spin(*this, 0, kSpinDownSeconds).Delay(kRunOnSeconds).Ease(engine::Ease::InQuart);
}

void MineTool::PlayHitParticles() {
    for (const auto& particle : hitParticles) particle->Play();
}

void MineTool::PlayHitSound() {
    const auto& sounds = mineToolItem->hitSounds;
    // Also keeps the modulo below from dividing by zero. With three sounds the index runs 0, 1, 2,
    // 0.
    if (sounds.empty()) return;
    SoundManager::Instance()->PlaySound(sounds[_hitIndex]);
    _hitIndex = (_hitIndex + 1) % sounds.size();
}

void MineTool::LogActions() { engine::Log::Info("{}", ActionUtils::LogInfo(OnMineToolIdChanged)); }

}  // namespace game
