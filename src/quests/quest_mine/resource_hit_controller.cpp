/*
 * Turns a character's reach into swings and hits on rocks. Movement, stack and rock events all
 * lead to `UpdateStates`, which works out afresh whether swinging is allowed and sets the turn,
 * the animator and the tool effects to match. Damage is dealt separately, in `OnResourceHit`, when
 * the animation reports a hit. Subscriptions to the character, stack and animation follow enabling
 * and disabling, while those to rocks last from entering the reach until removal or destruction.
 */
#include "quests/quest_mine/resource_hit_controller.h"

#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "foundation/extensions/distance_finder.h"
#include "foundation/remote/remote_manager.h"
#include "idle/characters/character_animator.h"
#include "idle/characters/character_brain_base.h"
#include "idle/stacks/idle_stack.h"
#include "presentation/animation/animation_event_controller.h"
#include "presentation/audio/feedback_manager.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_manager.h"

namespace game {

using engine::Ref;

void ResourceHitController::OnStart() {
    LoadSettings();
    UpdateStates();
}

void ResourceHitController::LoadSettings() {
    // The remote entry replaces the whole setting, so damage, radius and capacity below all come
    // from one source.
    if (const ResourceHitSetting* remote = RemoteManager::Config().resourceHitSettings.Find(setting.id)) {
        setting = *remote;
    }
    SetDamage(setting.damage);
    if (sphereCollider) sphereCollider->SetRadius(setting.radius);

    const std::optional<int> capacity = setting.CanGetCapacity();
    // The controller's own stack goes before the character's.
    const Ref<IdleStack> stack = stacker ? stacker : (characterBrain ? characterBrain->stacker : nullptr);
    // Without a fixed capacity the stack keeps the one it has.
    if (!capacity || !stack) return;
    stack->InitComponents();
    stack->useCustomCapacity = true;
    stack->SetCollectCapacity(*capacity);
    stack->ChangeStack();
}

void ResourceHitController::OnEnable() {
    if (characterBrain) characterBrain->onMovementChanged.Add(this, &Self::OnMovementChanged);
    // A stack that blocks swinging must also be heard filling up while the character stands still.
    if (hasStacker && stacker) stacker->onStackStateChanged.Add(this, &Self::OnStackStateChanged);
    SubEventController();
}

void ResourceHitController::OnDisable() {
    if (characterBrain) characterBrain->onMovementChanged.Remove(this, &Self::OnMovementChanged);
    // Removed without asking `hasStacker`, so clearing that flag while enabled leaves no listener
    // behind.
    if (stacker) stacker->onStackStateChanged.Remove(this, &Self::OnStackStateChanged);
    UnsubEventController();
}

void ResourceHitController::OnDestroy() {
    // Rocks still in reach outlive this object and would go on calling it.
    for (const Ref<ResourceContainer>& rock : items) {
        if (rock) StopListening(*rock);
    }
}

void ResourceHitController::SubEventController() {
    // A second subscription would deal the damage twice per swing. To change the source,
    // unsubscribe first, as the removal goes to whichever controller is set at that time.
    if (_subbed || !animationEventController) return;
    animationEventController->onResourceHit.Add(this, &Self::OnResourceHit);
    _subbed = true;
}

void ResourceHitController::UnsubEventController() {
    if (!_subbed) return;
    if (animationEventController) animationEventController->onResourceHit.Remove(this, &Self::OnResourceHit);
    // Cleared even when the source is gone, so that a new one can be subscribed to.
    _subbed = false;
}

void ResourceHitController::ShowHitEffectsAlways(bool state) {
    _showHitEffectsAlways = state;
    UpdateStates();
}

bool ResourceHitController::CanExecuteAction() {
    // Anything but an empty stack blocks, a partly filled one included, but only with `hasStacker`
    // set.
    if (hasStacker && stacker && stacker->CurrentStackState() != StackStates::Empty) return false;
    // Without a character brain the owner counts as standing still.
    const bool walking = characterBrain && characterBrain->IsWalking();
    return InteractableItemHandler::CanExecuteAction() && !walking;
}

Ref<ResourceContainer> ResourceHitController::NearestRock() const { return GetClosestItem(GetTransform().Position()); }

void ResourceHitController::UpdateStates() {
    const bool canAct = CanExecuteAction();

    // A turn is cut short as soon as swinging is no longer allowed, for example when the character
    // walks off.
    if (_isRotating && !canAct) {
        _rotate.Kill();
        _isRotating = false;
    }
    // One turn at a time: it aims at where the nearest rock was when it began, and a rock that
    // becomes nearer meanwhile waits for a later update.
    if (!_isRotating && canAct && rotateTarget) {
        if (const Ref<ResourceContainer> rock = NearestRock()) {
            _isRotating = true;
            _rotate = engine::tween::LookAtLevel(*rotateTarget, rock->GetTransform().Position(), rotateDuration)
                          .OnComplete(this, [this] { _isRotating = false; });
        }
    }

    if (characterBrain && characterBrain->characterAnimator) {
        characterBrain->characterAnimator->SetAttacking(canAct);
        characterBrain->characterAnimator->SetHitEffects(canAct);
    }
    // The override affects only the tool's effects; the animator above still follows `canAct`.
    hitEffects.SetActivityOnce(canAct || _showHitEffectsAlways);
}

void ResourceHitController::OnResourceHit() {
    std::erase(items, nullptr);
    // A copy, because a hit can raise rock events, and `OnRockActivityChanged` takes rocks out of
    // `items` during the loop.
    const std::vector<Ref<ResourceContainer>> inReach = items;
    const engine::Vector3 hitPosition = animationEventController->HitPosition();
    for (const Ref<ResourceContainer>& rock : inReach) {
        if (rock) rock->TakeHit(static_cast<float>(Damage()), hitPosition);
    }

    // Effects come once per hit event, not per rock: three rocks in reach take damage three times
    // but give one particle, at the hit position and of the nearest rock's kind.
    if (!inReach.empty()) {
        if (const Ref<ResourceContainer> nearest = DistanceFinder::GetClosest(GetTransform().Position(), inReach)) {
            ParticleManager::Instance()->SpawnParticle(nearest->ParticleId(), hitPosition);
        }
        // The sound sits under the same switch, so turning haptics off silences the clips too.
        if (playHaptic) {
            FeedbackManager::Instance()->GenerateHaptic(HapticType::LightImpact);
            if (!clips.empty()) {
                SoundManager::Instance()->PlaySound(clips[engine::Random::Range(0, static_cast<int>(clips.size()))]);
            }
        }
    }
    onHit.Raise();
}

void ResourceHitController::OnItemAdded(ResourceContainer& rock) {
    InteractableItemHandler::OnItemAdded(rock);
    // A rock that breaks or grows back changes whether there is something to swing at, though
    // nothing entered or left the reach.
    rock.onStateChanged.Add(this, &Self::UpdateStates);
    rock.onActivityChanged.Add(this, &Self::OnRockActivityChanged);
}

void ResourceHitController::OnItemRemoved(ResourceContainer& rock) { StopListening(rock); }

// Must mirror the two subscriptions in `OnItemAdded`.
void ResourceHitController::StopListening(ResourceContainer& rock) {
    rock.onStateChanged.Remove(this, &Self::UpdateStates);
    rock.onActivityChanged.Remove(this, &Self::OnRockActivityChanged);
}

void ResourceHitController::OnRockActivityChanged(ResourceContainer& rock, bool isEnabled) {
    if (isEnabled) return;
    // A rock that goes away inside the reach sends no exit.
    RemoveItem(rock);
    UpdateAction();
}

}  // namespace game
