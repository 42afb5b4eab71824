/*
 * Turns broken blocks into rats and a fright for the player, through a chain of static events.
 * RatSpawnHandler filters Block::onBlockDestroyed by the block, the active state, the spawn data
 * and a count, then raises OnRatSpawnTriggered; RatSpawner answers with a rat and raises
 * OnRatSpawned, which makes PlayerRatScareHandler start a flinch. The spawner's cheat enters
 * halfway and passes only the block's own check. The events outlive their listeners, so each
 * listener takes itself off when it is destroyed or disabled.
 */
#include "digging/rats/rat_spawner.h"

#include "digging/blocks/block.h"
#include "digging/blocks/rat_spawn_data.h"
#include "digging/mining/mine_controller.h"
#include "digging/rats/rat.h"
#include "engine/world/scene_object.h"
#include "engine/world/template.h"
#include "firstplay/devtools/hack.h"
#include "foundation/levels/level_references.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/states/state_listener_duo.h"
#include "idle/characters/character_animator.h"
#include "presentation/animation/behaviour_animations_asset.h"
#include "prison/player/player_brain.h"

namespace game {

const RatSpawnData& RatSpawnHandler::Data() { return Rat::Data(); }

void RatSpawnHandler::OnStart() {
    if (!Data().Enabled()) {
        engine::Destroy(GetObject());
        return;
    }
    stateListenerDuo->LoadRemoteData(Data().activityData);
    Block::onBlockDestroyed.Add(this, &RatSpawnHandler::OnBlockDestroyed);
}

void RatSpawnHandler::OnDestroy() { Block::onBlockDestroyed.RemoveAll(this); }

void RatSpawnHandler::OnBlockDestroyed(Block& block) {
    if (block.CanSpawnRat() && stateListenerDuo->IsStateActive()) TrySpawnRat(block);
}

void RatSpawnHandler::TrySpawnRat(Block& block) {
    if (Data().CanSpawnRat()) TrySpawnWithRepetitiveFix(block);
}

void RatSpawnHandler::TrySpawnWithRepetitiveFix(Block& block) {
    // With a repetitiveFixCount of 3, a rat sets the count to 3, the next two lucky blocks only
    // lower it to 2 and 1, and the third brings a rat again. The count starts at 0, so the first
    // lucky block has its rat.
    if (_repetitiveProtectionCount > 1) {
        --_repetitiveProtectionCount;
        return;
    }
    SpawnRat(block);
    _repetitiveProtectionCount = Data().repetitiveFixCount;
}

void RatSpawner::OnStart() {
    if (!Rat::Data().Enabled()) {
        engine::Destroy(GetObject());
        return;
    }
    RatSpawnHandler::OnRatSpawnTriggered.Add(this, &RatSpawner::OnRatSpawnTriggered);
    Hack::OnSpawnRatClicked.Add(this, &RatSpawner::OnSpawnRatClicked);
}

void RatSpawner::OnDestroy() {
    RatSpawnHandler::OnRatSpawnTriggered.RemoveAll(this);
    Hack::OnSpawnRatClicked.RemoveAll(this);
}

void RatSpawner::OnSpawnRatClicked() {
    const engine::Ref<Block> block = LevelReferences::Instance()->playerBrain->mineController->CurrentBlock();
    if (block && block->CanSpawnRat()) SpawnRat(*block);
}

void RatSpawner::SpawnRat(Block& block) {
    Rat& rat = *ratTemplate->Instantiate().GetComponent<Rat>();
    rat.LoadTask(*pathSpline, block, Rat::Data(), delay);
    // Comes after LoadTask, so listeners get a rat that already has its path and block.
    OnRatSpawned.Raise(rat);
}

void PlayerRatScareHandler::OnEnable() { RatSpawner::OnRatSpawned.Add(this, &PlayerRatScareHandler::Scare); }
void PlayerRatScareHandler::OnDisable() { RatSpawner::OnRatSpawned.RemoveAll(this); }

void PlayerRatScareHandler::Scare() {
    if (!_isScared) StartRoutine(Flinch());
}

void PlayerRatScareHandler::SetScared(bool state) {
    _isScared = state;
    playerScaredInvoker->SetActiveState(state);
}

engine::Routine PlayerRatScareHandler::Flinch() {
    // Set before the first wait, so a second rat during startDelay starts no second flinch.
    SetScared(true);
    co_await engine::Seconds(startDelay);

    const engine::Ref<CharacterAnimator> animator = brain->characterAnimator;
    const auto& fright = animator->behaviourAnimationsAsset->GetAnimationData(BehaviourAnimationType::GetScared);
    animator->SetBehavioursAnimation(*fright.animationChain.at(0), fright.animationLayerId, AccessoryType::None);
    co_await engine::Seconds(duration);

    animator->ResetAnimationLayers();
    // The flag stays up until the pose has had time to blend back, so a new flinch cannot cut into
    // the blend.
    co_await engine::Seconds(GameSettings::Current()->playerSettings.animationBlendDuration);
    SetScared(false);
}

}  // namespace game
