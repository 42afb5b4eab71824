/*
 * Decides what a building shows for its current state: the open or the hidden set by isUnlocked,
 * the look of its input-capacity level, and its drop zone, wait zone and upgrade popup.
 * UpdateObjects and UpdateZones are the ways in, and a first load asks for changes without
 * animation. Showing and hiding go through _opener, which must be set before either is called.
 */
#include <algorithm>

#include "engine/engine.h"
#include "idle/buildings/building.h"
#include "idle/buildings/building_upgrade_popup.h"
#include "idle/buildings/opener.h"
#include "idle/economy/idle_persist_data.h"

namespace game {

IdleLevelUpgrade* Building::LookLevels() const {
    return persistData ? persistData->GetUpgradeBy(BuildingUpgradeType::InputCapacity) : nullptr;
}

const BuildingLevelUpgradeObjects* Building::CurrentLevelUpgradeObjects() const {
    const IdleLevelUpgrade* levels = LookLevels();
    if (!levels || levelUpgradeObjects.empty()) return nullptr;
    // Clamping keeps the last look in use once the levels outnumber the looks: with 3 looks, level
    // 1 gives index 1 and level 5 gives index 2.
    return &levelUpgradeObjects[engine::Clamp(levels->level, 0, static_cast<int>(levelUpgradeObjects.size()) - 1)];
}

void Building::UpdateObjects(bool isFirstLoad) {
    const bool animated = !isFirstLoad;
    for (const BuildingObjects& entry : buildingObjects) {
        if (isUnlocked) {
            Show(animated, entry.openObjects, entry.openObjects);
            _opener->HideObjects(animated, entry.hideObjects);
        } else {
            _opener->HideObjects(animated, entry.openObjects);
            Show(animated, entry.hideObjects);
        }
    }
    UpdateLevelObjects(animated);
}

void Building::UpdateZones(bool isFirstLoad, Action onComplete) {
    // With a callback to chain to, the wait zone of a newly unlocked building appears only after
    // that callback has run. In the other cases its active state is set at once.
    if (waitZone && onComplete && !isFirstLoad && isUnlocked) {
        onComplete = [this, first = std::move(onComplete)] {
            first();
            Show(true, {waitZone->GetObject()});
        };
    } else if (waitZone) {
        waitZone->GetObject().SetActive(isUnlocked);
    }

    if (dropZone) {
        // The drop zone is open only while the building is on offer, that is available but not yet
        // unlocked.
        const bool isClose = !isAvailable || isUnlocked;
        StartRoutine(dropZone->UpdateFields(isFirstLoad, _opener->showItemDuration, isClose, std::move(onComplete)));
    }

    if (buildingUpgradePopup) {
        buildingUpgradePopup->GetObject().SetActive(isUnlocked && LookLevels() && !LookLevels()->IsMaxLevel());
    }
}

void Building::Show(bool animated, const ItemAnimation::Objects& objects, const ItemAnimation::Objects& jumpObjects) {
    _opener->ShowObjects(animated, openerMethod, dirtyPoofParticle, jumpObjects, objects);
}

void Building::UpdateLevelObjects(bool animated) {
    const BuildingLevelUpgradeObjects* current = CurrentLevelUpgradeObjects();
    if (!current || LookLevels()->level < 1) return;

    ItemAnimation::Objects outgrown;
    // The last look is left out because no later one can replace it. An object that the current
    // look shares with another level is not hidden.
    for (size_t i = 0; i + 1 < levelUpgradeObjects.size(); ++i) {
        for (const engine::Ref<engine::SceneObject>& object : levelUpgradeObjects[i].objects) {
            if (object->ActiveSelf() && std::ranges::count(current->objects, object) == 0) outgrown.push_back(object);
        }
    }
    _opener->HideObjects(animated, outgrown);

    for (const engine::Ref<engine::SceneObject>& object : current->objects) {
        // An earlier purchase may have left it shrunk and sunk, or still on its way there.
        engine::Transform& transform = object->GetTransform();
        engine::tween::KillOf(transform);
        transform.SetLocalPosition(_levelPlacements.at(object).position);
        transform.SetLocalScale(_levelPlacements.at(object).scale);
    }
    Show(animated, current->objects);
}

// Must run before the first change of look, while the objects still stand as authored, because
// UpdateLevelObjects looks placements up with at(), which throws for an unknown object. An object
// shared by several levels keeps its first entry, since try_emplace ignores repeats.
void Building::RememberLevelPlacements() {
    for (const BuildingLevelUpgradeObjects& level : levelUpgradeObjects) {
        for (const engine::Ref<engine::SceneObject>& object : level.objects) {
            const engine::Transform& transform = object->GetTransform();
            _levelPlacements.try_emplace(object, Placement{transform.LocalPosition(), transform.LocalScale()});
        }
    }
}

}  // namespace game
