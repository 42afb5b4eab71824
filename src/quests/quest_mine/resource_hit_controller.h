#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "foundation/contracts/damage.h"
#include "foundation/interaction/interactable_item_handler.h"
#include "presentation/effects/effects_container.h"
#include "quests/quest_mine/quest_mine_data.h"
#include "quests/quest_mine/resource_container.h"

namespace engine {
class AudioClip;
class SphereCollider;
}  // namespace engine

namespace game {

class AnimationEventController;
class CharacterBrainBase;
class IdleStack;
enum class StackStates;

/// The reach of a character that breaks rocks. While it stands still by a whole rock, it faces the nearest one and
/// swings; each hit event of the swing deals its damage to every rock in reach.
class ResourceHitController : public InteractableItemHandler<ResourceContainer>, public IDamageDealer {
public:
    /// After every hit event, whether or not a rock was in reach.
    engine::Event<> onHit;

    // Authored.
    /// What turns to face the rock: the character's body.
    engine::Ref<engine::Transform> rotateTarget;
    /// The source of the hit events; a mine worker sets it when it starts.
    engine::Ref<AnimationEventController> animationEventController;
    /// The reach; its radius comes from the setting.
    engine::Ref<engine::SphereCollider> sphereCollider;
    engine::Ref<CharacterBrainBase> characterBrain;
    /// The tool's swinging look.
    EffectsContainer hitEffects;
    /// One of them is played at random for each hit that lands.
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    /// Replaced at start by the remote entry with the same id.
    ResourceHitSetting setting;
    /// A carried stack that holds anything stops the swinging.
    bool hasStacker = false;
    engine::Ref<IdleStack> stacker;
    float rotateDuration = 0.45f;
    /// A haptic and a sound for each hit that lands.
    bool playHaptic = true;

    /// Truncates.
    void LoadDamage(float damage) { SetDamage(static_cast<int>(damage)); }
    void LoadDamage(int damage) { SetDamage(damage); }
    /// Back to the setting's damage.
    void LoadDefaultDamage() { SetDamage(setting.damage); }
    /// Keeps the tool's look on even while not swinging.
    void ShowHitEffectsAlways(bool state);
    /// Listens to the hit events once; without a source it does nothing.
    void SubEventController();
    void UnsubEventController();
    /// Turning, swinging and the tool's look, from what is in reach and whether the character walks.
    void UpdateStates();

    /// Swinging is allowed now.
    bool CanAct() { return CanExecuteAction(); }
    bool IsRotating() const { return _isRotating; }
    void OnDamageAboutToKill() override {}

protected:
    void OnDealDamage(engine::Vector3) override {}
    void OnKill() override {}

private:
    using Self = ResourceHitController;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool CanExecuteAction() override;
    void ChangeAction(bool, bool) override { UpdateStates(); }
    void OnItemAdded(ResourceContainer& rock) override;
    void OnItemRemoved(ResourceContainer& rock) override;

    void LoadSettings();
    void OnMovementChanged(bool) { UpdateStates(); }
    void OnStackStateChanged(StackStates) { UpdateStates(); }
    void OnResourceHit();
    void OnRockActivityChanged(ResourceContainer& rock, bool isEnabled);
    void StopListening(ResourceContainer& rock);
    /// The nearest rock in reach that can be hit.
    engine::Ref<ResourceContainer> NearestRock() const;

    engine::Tween _rotate;
    bool _showHitEffectsAlways = false;
    bool _isRotating = false;
    bool _subbed = false;
};

}  // namespace game
