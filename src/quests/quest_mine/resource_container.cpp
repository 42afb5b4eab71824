/*
 * Runs a rock through its cycle of being hit, broken and grown back. Damage moves the block parts
 * and pays out ore by the share of health lost; destruction starts a routine that waits, rebuilds
 * the parts and ends in `Reset`. An item in the storage starts a second routine, which breaks the
 * rock through the same damage path. Whether the rock takes interaction is derived in
 * `LoadInteraction` from the destroyed flag, `_willDestroy` and the storage, so it has to run
 * after a change to any of them.
 */
#include "quests/quest_mine/resource_container.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/tween/tween.h"
#include "engine/world/template.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/settings/game_settings.h"
#include "idle/characters/character_brain_base.h"
#include "idle/economy/resource_item.h"
#include "idle/economy/world_resource_item.h"
#include "idle/storages/storage.h"
#include "quests/quest_mine/blast_effect_handler.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

const BlockSettings& RockSettings() { return GameSettings::Current()->blockSettings2; }
const MineAreaSetting& MineArea() { return GameSettings::Current()->mineAreaSetting; }
const ResourceContainerSettings& RemoteRocks() { return RemoteManager::Config().resourceContainerSettings; }

}  // namespace

// Read from the template's prototype, so no item needs to be spawned to learn its currency.
const std::string& ResourceValueContainer::Id() const {
    return resourceItem->Prototype().GetComponent<WorldResourceItem>()->Id();
}

// Works on the running total, so rounding never adds up. With amount 10 and health 4, single-point
// hits bring the target to 2, 5, 7 and 10, and the calls return 2, 3, 2 and 3.
int ResourceValueContainer::TakeDue(float lostShare) {
    // Health and amounts are whole numbers, so the product is exact and only the last division rounds.
    const auto target = static_cast<int>(std::floor(static_cast<double>(lostShare) * amount + 1e-6));
    const int due = target - _spawnedAmount;
    // A share that calls for no more than is already out changes nothing, so ore is never taken
    // back.
    if (due <= 0) return 0;
    _spawnedAmount += due;
    return due;
}

void ResourceContainer::OnCreate() {
    Init();
    SetCurrentHealth(static_cast<float>(MaxHealth()));
    SetIsDestroyed(false);
    LoadInteraction();
}

// Settles `containerData` first, because the ore list, the health and the recovery time are all
// read from it afterwards.
void ResourceContainer::Init() {
    // A remote entry without a usable health would leave the rock with nothing to share its ore out by.
    if (const ResourceContainerData* remote = RemoteRocks().TryGetResourceContainerData(containerData.id);
        remote && remote->health > 0) {
        // The whole entry is replaced, items and spawn time included; nothing is merged with the
        // authored one.
        containerData = *remote;
    }

    _containers.clear();
    for (const CurrencyPair& pair : containerData.items) {
        // A currency without a template in the mine area is left out, and the rock gives none of
        // it.
        if (const Ref<engine::Template> ore = MineArea().GetTemplate(pair.currency)) {
            _containers.emplace_back(pair.amount, ore);
        }
    }

    SetMaxHealth(containerData.health);
    SetCurrentHealth(static_cast<float>(containerData.health));
    blockPartHandler.CreateContainers(RockSettings(), items, GetTransform().Position(), false);
}

void ResourceContainer::OnEnable() {
    if (storage) storage->onUpdated.Add(this, &ResourceContainer::OnStorageUpdated);
    OnActivityChanged.Raise(*this, true);
    onActivityChanged.Raise(*this, true);
}

void ResourceContainer::OnStart() { LoadInteraction(); }

void ResourceContainer::OnDisable() {
    if (storage) storage->onUpdated.Remove(this, &ResourceContainer::OnStorageUpdated);
    OnActivityChanged.Raise(*this, false);
    onActivityChanged.Raise(*this, false);
}

void ResourceContainer::TakeHit(float damage, Vector3 hitPosition) { TakeDamage(damage, hitPosition); }

void ResourceContainer::OnTakeDamage(float /*damage*/, Vector3 /*hitPosition*/) {
    const BlockSettings& settings = RockSettings();
    blockPartHandler.ApplyDamage(CurrentHealth(), MaxHealth(), settings);
    blockPartHandler.ApplyShake(settings);

    // Guards the division below.
    if (MaxHealth() <= 0) return;
    const float lostShare = (static_cast<float>(MaxHealth()) - CurrentHealth()) / static_cast<float>(MaxHealth());
    for (ResourceValueContainer& container : _containers) {
        // `TakeDue` runs once per kind and books the full number; the loop then only counts down
        // the objects to spawn.
        for (int due = container.TakeDue(lostShare); due > 0; --due) SpawnResource(container);
    }
}

// Needs `spawnTransform` and a template whose root has a WorldResourceItem; neither is checked
// here.
void ResourceContainer::SpawnResource(const ResourceValueContainer& container) {
    const Vector3 from = spawnTransform->Position();
    SceneObject& ore = container.resourceItem->Instantiate(from, engine::kIdentity, parentTransform.Get());
    const Ref<WorldResourceItem> item = ore.GetComponent<WorldResourceItem>();
    // Interaction stays off during the jump and comes back when it completes.
    item->SetInteractDisabled(true);

    Vector3 offset = engine::Random::InsideUnitSphere();
    // Flattening can only shorten the offset, so the aim stays within `spawnRadius` of the spawn
    // point on its height.
    offset.y = 0;
    const Vector3 aim = from + offset * spawnRadius;
    // Without a navigable point near the aim, the ore lands where it came out.
    const Vector3 target = engine::Navigation::SamplePosition(aim, spawnRadius).value_or(from);

    const MineAreaSetting& area = MineArea();
    engine::tween::Jump(ore.GetTransform(), target, area.resourceJumpPower, area.resourceJumpAmount,
                        area.resourceJumpDuration)
        .Ease(engine::Ease::Linear)
        .OnComplete(item.Get(), [item] { item->SetInteractDisabled(false); });
}

void ResourceContainer::OnDestroyed() {
    // Closed before the event, so listeners already find the interaction state of a broken rock.
    LoadInteraction();
    onStateChanged.Raise();

    if (removeCurrencies) {
        for (const Ref<SceneObject>& object : hideItemsOnDestroyed) {
            if (object) object->SetActive(false);
        }
        // `Reset` undoes neither this nor the hiding above: a rock that grows back lacks the
        // removed kinds.
        RemoveDestroyedKinds();
    }
    if (autoRecover) {
        // Stopping an earlier routine keeps two recoveries from running side by side.
        StopRoutine(_recover);
        _recover = StartRoutine(RecoverRoutine());
    }
}

void ResourceContainer::RemoveDestroyedKinds() {
    for (const std::string& id : RemoteRocks().ContainerSettings().removeOnDestroyItems) {
        const auto kind = std::ranges::find_if(_containers, [&](const auto& each) { return each.Id() == id; });
        if (kind != _containers.end()) _containers.erase(kind);
    }
}

// The rock stays destroyed until the last line. With spawnDuration 10, resetDuration 0.5,
// bounceDuration 0.2 and a partial delay of 0.1, the waits are 10, 0.6 and 0.4 seconds, 11 in all.
engine::Routine ResourceContainer::RecoverRoutine() {
    const BlockSettings& settings = RockSettings();
    // Taken while the rock is still broken, before the handler's `Reset`, and used for all later
    // waits.
    const float partial = blockPartHandler.PartialDelay();

    co_await engine::Seconds(containerData.spawnDuration);
    blockPartHandler.Reset(settings, GetTransform().Position());
    co_await engine::Seconds(settings.resetDuration + partial);

    resetPunchEffects.SetActivity(true);
    if (shakeTransform) {
        engine::tween::PunchScale(*shakeTransform, Vector3(settings.bounceValue), settings.bounceDuration, 1, 1)
            .Delay(2 * partial);
    }
    // Matches the punch's delay plus its duration, so the rock opens again only once the bounce is
    // over.
    co_await engine::Seconds(settings.bounceDuration + 2 * partial);
    Reset();
}

// Leaves the block parts to its callers, which both reset them beforehand. The destroyed flag must
// fall before `LoadInteraction` reads it, and the event comes last so that listeners see a whole
// rock.
void ResourceContainer::Reset() {
    for (ResourceValueContainer& container : _containers) container.Reset();
    SetIsDestroyed(false);
    SetCurrentHealth(static_cast<float>(MaxHealth()));
    LoadInteraction();
    onStateChanged.Raise();
}

void ResourceContainer::InstantReset() {
    // Both routines stop first; otherwise a pending one could still blow up or reset the fresh
    // rock later.
    StopRoutine(_recover);
    StopRoutine(_dynamite);
    blockPartHandler.Reset(RockSettings(), GetTransform().Position());
    // The flag and the storage are cleared before `Reset`, since either would make its
    // `LoadInteraction` keep the rock closed.
    _willDestroy = false;
    if (storage) storage->Clear();
    Reset();
}

void ResourceContainer::OnStorageUpdated() {
    // Lighting comes first because it sets `_willDestroy`, which `LoadInteraction` reads.
    TryLightDynamite();
    LoadInteraction();
}

void ResourceContainer::TryLightDynamite() {
    // `_willDestroy` makes this act once per dynamite, however often the storage reports an update
    // while it burns.
    if (!storage || !storage->HasItem() || IsDestroyed() || _willDestroy) return;
    _willDestroy = true;
    destroyStartEffects.SetActivity(true);
    storage->ItemsForeach([](ResourceItem& item) { item.SetToggle(DynamiteToggle, true); });
    _dynamite = StartRoutine(DynamiteRoutine());
}

engine::Routine ResourceContainer::DynamiteRoutine() {
    co_await engine::Seconds(DynamiteDelay);

    destroyFinishEffects.SetActivity(true);
    const Vector3 position = GetTransform().Position();
    // The last point of health goes in one hit, which drops exactly the ore that is still inside.
    if (!IsDestroyed()) {
        // With amount 10 and 4 already out, the hit brings the lost share to 1 and the remaining 6
        // drop.
        SetCurrentHealth(1);
        TakeHit(1, position);
    }
    if (blastEffectHandler) blastEffectHandler->TriggerBlast(position);
    _willDestroy = false;
    // No null check is needed for a storage that stays assigned: only a storage holding an item
    // gets this routine started.
    storage->Clear();
    LoadInteraction();
}

void ResourceContainer::LoadInteraction() {
    const bool disabled = IsDestroyed() || _willDestroy || (storage && storage->HasItem());
    // The first call must go through even if the flag already matches, because the indicator and
    // the capacity have not been set yet.
    if (_interactionLoaded && disabled == InteractDisabled()) return;
    _interactionLoaded = true;

    SetInteractDisabled(disabled);
    if (interactableIndicator) interactableIndicator->SetActive(!disabled);
    // One free place while open; capacity 0 keeps further items out while the rock is broken or
    // about to blow.
    if (storage) storage->SetCapacity(disabled ? 0 : 1);
}

void ResourceContainer::AddCharacter(Ref<CharacterBrainBase> character) {
    if (std::ranges::find(_characters, character) == _characters.end()) _characters.push_back(character);
}

void ResourceContainer::RemoveCharacter(Ref<CharacterBrainBase> character) { std::erase(_characters, character); }

bool ResourceContainer::CanGetCharacter(Ref<CharacterBrainBase> /*character*/) const {
    // Empty references do not count as claims. The asking character is not looked at, so its own
    // claim makes the answer false too.
    const bool claimed = std::ranges::any_of(_characters, [](const auto& each) { return each != nullptr; });
    return !IsDestroyed() && !claimed;
}

// Replaces both lists. Matches keep the order of the tree walk, and an object whose name contains
// both parts lands in both lists.
void ResourceContainer::FindItems(std::string_view itemName, std::string_view hideName) {
    items.clear();
    hideItemsOnDestroyed.clear();
    SceneObject& self = GetObject();
    self.ForEachInTree([&](SceneObject& object) {
        if (&object == &self) return;
        const auto named = [&](std::string_view part) {
            // An empty part has to match nothing, whereas `find` would report it in every name.
            return !part.empty() && object.Name().find(part) != std::string::npos;
        };
        if (named(itemName)) items.emplace_back(object);
        if (named(hideName)) hideItemsOnDestroyed.emplace_back(object);
    });
}

Vector3 ResourceContainer::WorkerPosition() const {
    return workerTransform ? workerTransform->Position() : GetTransform().Position();
}

void ResourceContainerDestroyListener::OnStart() {
    resourceContainer->onStateChanged.Add(this, &ResourceContainerDestroyListener::OnStateChanged);
    // The event only reports changes, so the state at start is applied by hand.
    OnStateChanged();
}

void ResourceContainerDestroyListener::OnDestroy() {
    // The rock may be gone before its listener.
    if (resourceContainer) {
        resourceContainer->onStateChanged.Remove(this, &ResourceContainerDestroyListener::OnStateChanged);
    }
}

void ResourceContainerDestroyListener::OnStateChanged() {
    destroyedEffects.SetActivity(resourceContainer->IsDestroyed());
}

}  // namespace game
