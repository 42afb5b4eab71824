#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "digging/blocks/block_part_handler.h"
#include "foundation/contracts/damage.h"
#include "foundation/interaction/interaction_item.h"
#include "presentation/effects/effects_container.h"
#include "quests/quest_mine/quest_mine_data.h"

namespace engine {
class Template;
}

namespace game {

class BlastEffectHandler;
class CharacterBrainBase;
class Storage;

/// One kind of ore in a rock: how much a whole rock gives, and how much has come out since it last grew back.
class ResourceValueContainer {
public:
    ResourceValueContainer(int amount, engine::Ref<engine::Template> resourceItem)
        : amount(amount), resourceItem(resourceItem) {}

    int amount = 0;
    /// Its root has a WorldResourceItem.
    engine::Ref<engine::Template> resourceItem;

    /// The currency id of the template.
    const std::string& Id() const;
    /// How many more items the lost share of health calls for, booked as dropped. Beyond the whole health it calls for
    /// more than `amount`.
    int TakeDue(float lostShare);
    void Reset() { _spawnedAmount = 0; }

private:
    int _spawnedAmount = 0;
};

/// A rock in the quest mine. Hits make it lose parts and spit out ore in proportion to the health lost; broken, it
/// grows back after a while. A dynamite dropped into its slot blows it up two seconds later.
class ResourceContainer : public InteractionItem, public IDamageTaker {
public:
    /// How long a lit dynamite burns.
    static constexpr float DynamiteDelay = 2;
    /// The object toggle that a lit dynamite shows.
    static constexpr char DynamiteToggle[] = "dynamite";

    /// With every enable (true) and disable, ahead of the rock's own event.
    inline static engine::Event<ResourceContainer&, bool> OnActivityChanged;
    /// After it is destroyed and after it has grown back.
    engine::Event<> onStateChanged;
    engine::Event<ResourceContainer&, bool> onActivityChanged;

    // Authored.
    /// Replaced at wake-up by a remote entry with the same id and a health above 0.
    ResourceContainerData containerData;
    BlockPartHandler blockPartHandler;
    /// Played as it grows back.
    EffectsContainer resetPunchEffects;
    /// A dynamite is lit.
    EffectsContainer destroyStartEffects;
    /// The dynamite blows.
    EffectsContainer destroyFinishEffects;
    /// The parts that fall off, in the order in which they go.
    std::vector<engine::Ref<engine::SceneObject>> items;
    std::vector<engine::Ref<engine::SceneObject>> hideItemsOnDestroyed;
    /// The dynamite slot: an input storage of the dynamite currency, kept out of the storage manager.
    engine::Ref<Storage> storage;
    engine::Ref<engine::Transform> shakeTransform;
    /// Where ore comes out.
    engine::Ref<engine::Transform> spawnTransform;
    /// What ore is parented to.
    engine::Ref<engine::Transform> parentTransform;
    /// Where a worker stands to hit it.
    engine::Ref<engine::Transform> workerTransform;
    /// Shown while it takes a dynamite.
    engine::Ref<engine::SceneObject> interactableIndicator;
    engine::Ref<BlastEffectHandler> blastEffectHandler;
    /// Ore lands this far from `spawnTransform` at most.
    float spawnRadius = 2.5f;
    /// Played where a hit lands.
    std::string particleId = "mine_rock_2";
    /// Destruction hides `hideItemsOnDestroyed` and drops the kinds that the settings remove.
    bool removeCurrencies = true;
    bool autoRecover = true;

    /// A hit through the damage rules: a destroyed rock ignores it.
    void TakeHit(float damage, engine::Vector3 hitPosition);
    /// Whole again now: health, ore and interaction.
    void Reset();
    /// Also brings the parts back at once and puts out a dynamite.
    void InstantReset();

    /// A character counts once.
    void AddCharacter(engine::Ref<CharacterBrainBase> character);
    void RemoveCharacter(engine::Ref<CharacterBrainBase> character);
    /// Whole and claimed by nobody.
    bool CanGetCharacter(engine::Ref<CharacterBrainBase> character) const;
    const std::vector<engine::Ref<CharacterBrainBase>>& Characters() const { return _characters; }

    /// Set-up: the children whose names contain `itemName` become the parts, and those with `hideName` the objects
    /// hidden on destruction.
    void FindItems(std::string_view itemName, std::string_view hideName);

    engine::Vector3 WorkerPosition() const;
    const std::string& ParticleId() const { return particleId; }
    /// A dynamite is burning.
    bool WillDestroy() const { return _willDestroy; }
    const std::vector<ResourceValueContainer>& Containers() const { return _containers; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnTakeDamage(float damage, engine::Vector3 hitPosition) override;
    void OnDestroyed() override;
    void OnFirstTimeTakeDamage() override {}

private:
    void Init();
    void LoadInteraction();
    void OnStorageUpdated();
    void TryLightDynamite();
    void SpawnResource(const ResourceValueContainer& container);
    void RemoveDestroyedKinds();
    engine::Routine RecoverRoutine();
    engine::Routine DynamiteRoutine();

    std::vector<ResourceValueContainer> _containers;
    std::vector<engine::Ref<CharacterBrainBase>> _characters;
    engine::RoutineHandle _recover;
    engine::RoutineHandle _dynamite;
    bool _willDestroy = false;
    /// The interaction state has been applied once, so later loads act only on a change.
    bool _interactionLoaded = false;
};

/// Shows its effects exactly while its rock is broken.
class ResourceContainerDestroyListener : public engine::Component {
public:
    // Authored.
    engine::Ref<ResourceContainer> resourceContainer;
    EffectsContainer destroyedEffects;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnStateChanged();
};

}  // namespace game
