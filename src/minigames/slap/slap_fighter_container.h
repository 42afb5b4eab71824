#pragma once

#include <string>

#include "engine/world/component.h"
#include "foundation/contracts/damage.h"
#include "minigames/slap/slap_data.h"
#include "presentation/effects/effects_container.h"

namespace game {

class CharacterBrainBase;
class UpgradeListener;

/// One fighter of the arena: he takes slaps and deals them around a character. The player's fighter takes his stats
/// from the slap upgrades, an opponent from the current league.
class SlapFighterContainer : public engine::Component, public IDamageTaker, public IDamageDealer {
public:
    /// A fighter's stats were loaded or upgraded.
    inline static engine::Event<SlapFighterContainer&> onDataLoad;
    inline static engine::Event<SlapFighterContainer&> OnTakeDamageAny;
    inline static engine::Event<SlapFighterContainer&> OnSlapFighterDestroyed;
    /// Once per match, from the player's fighter: whether the player won.
    inline static engine::Event<bool> OnPlayerMatchEnd;
    /// An opponent took a slap.
    inline static engine::Event<> OnNpcSlapped;
    /// An opponent is about to take a hard slap; at his head.
    inline static engine::Event<engine::Vector3> OnWorried;
    /// A fighter of the running fight has fallen.
    inline static bool IsSlapFighterDestroyed = false;

    // Authored.
    /// Also the id of his portrait and of his health display.
    std::string id;
    engine::Ref<CharacterBrainBase> brain;
    /// While it is his turn.
    EffectsContainer activityEffects;
    /// While he waits for a slap.
    EffectsContainer waitEffects;
    EffectsContainer winEffects;
    EffectsContainer loseEffects;
    /// The player's slap upgrades.
    engine::Ref<UpgradeListener> damageListener;
    engine::Ref<UpgradeListener> healthListener;
    /// Where the object thrown at him when he falls starts.
    engine::Ref<engine::Transform> slapFromPoint;

    const std::string& Id() const { return id; }
    bool IsPlayer() const;
    int AddedHealth() const { return _addedHealth; }
    float SlapDamageMultiplier() const { return _slapDamageMultiplier; }

    void LoadData(const SlapData& data);
    /// The player's damage and health, from his upgrades.
    void LoadPlayerStats();
    /// As the slapper, plays the attack; as the target, waits for it to land.
    void ExecuteTask(bool isDamageDealer, const SlapActionData& mainAction);
    /// His turn or not: plays the idle that goes with it.
    void SetActivity(bool state);
    void SetBehavioursAnimation(const SlapData::Clip& clip);
    engine::Vector3 HeadPosition() const;
    /// The speed of his slaps.
    void ApplySlapSpeed(float value);
    /// Raises the multiplier of his damage; never lowers it.
    void ApplyDamageModifier(float value);
    /// Takes his character and himself away.
    void DestroyReferences();

    void OnDamageAboutToKill() override {}

protected:
    void OnTakeDamage(float damage, engine::Vector3 hitPosition) override;
    void OnDestroyed() override;
    void OnFirstTimeTakeDamage() override {}
    void OnDealDamage(engine::Vector3 /*hitPosition*/) override {}
    void OnKill() override {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnUpgraded();
    void OnSlapped(engine::Vector3 position);
    void PlayDestroyEffect(SlapFighterContainer& fallen);
    void OnRenderObjectCreated(const std::string& targetId, engine::SceneObject& copy);
    engine::Routine EndRoutine(bool isWinner, bool isFallen);

    SlapActionData _slapActionData;
    bool _disableSlappedIdle = false;
    bool _isGettingSlapped = false;
    int _addedHealth = 0;
    float _slapDamageMultiplier = 1;
    bool _listensToUpgrades = false;
    bool _waitsForPortrait = false;
};

}  // namespace game
