/*
 * Keeps a list of enabled rocks from their shared activity event and picks the nearest free one.
 * The list is built from events alone, so the manager must be enabled before the rocks are.
 */
#include "quests/quest_mine/resource_container_manager.h"

#include <algorithm>

#include "foundation/extensions/distance_finder.h"
#include "idle/characters/character_brain_base.h"
#include "quests/quest_mine/resource_container.h"

namespace game {

// Only looks: the rock stays free for others until the caller claims it with `AddCharacter`.
engine::Ref<ResourceContainer> ResourceContainerManager::GetContainer(engine::Vector3 position,
                                                                      engine::Ref<CharacterBrainBase> character) const {
    return DistanceFinder::GetClosestItem(
        position, _resourceContainers,
        [&](const engine::Ref<ResourceContainer>& rock) { return rock && rock->CanGetCharacter(character); });
}

void ResourceContainerManager::OnEnable() {
    ResourceContainer::OnActivityChanged.Add(this, &ResourceContainerManager::OnActivityChanged);
}

void ResourceContainerManager::OnDisable() {
    ResourceContainer::OnActivityChanged.Remove(this, &ResourceContainerManager::OnActivityChanged);
}

void ResourceContainerManager::OnActivityChanged(ResourceContainer& container, bool isEnabled) {
    const engine::Ref<ResourceContainer> rock(container);
    // Erasing first keeps a rock from being listed twice; one enabled again moves to the end.
    std::erase(_resourceContainers, rock);
    if (isEnabled) _resourceContainers.push_back(rock);
}

}  // namespace game
