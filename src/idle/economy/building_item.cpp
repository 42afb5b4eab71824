/*
 * Follows dependencyItem from definition to definition until one has no level dependency or its
 * level is still locked.
 */
#include "idle/economy/building_item.h"

#include "foundation/levels/level_extensions.h"

namespace game {

engine::Ref<BuildingItem> BuildingItem::Item() {
    engine::Ref<BuildingItem> item = this;
    while (item->hasLevelDependency && LevelExtensions::IsUnlocked(item->sceneType)) item = item->dependencyItem;
    return item;
}

}  // namespace game
