/*
 * Switches off every listed object at start, then switches on the first whose level is unlocked;
 * with none unlocked, all stay off.
 */
#include "shop/skins/default_skin_handler.h"

#include <algorithm>

#include "engine/world/scene_object.h"
#include "foundation/levels/level_extensions.h"

namespace game {

void LevelBasedObjectContainer::SetItem(bool state) const { item->SetActive(state); }

bool LevelBasedObjectContainer::IsActive() const { return LevelExtensions::IsUnlocked(sceneType); }

void DefaultSkinHandler::OnStart() {
    for (const LevelBasedObjectContainer& container : containers) container.SetItem(false);
    // List order decides: if the second and third entries are both unlocked, the second shows.
    const auto first = std::ranges::find_if(containers, &LevelBasedObjectContainer::IsActive);
    if (first != containers.end()) first->SetItem(true);
}

}  // namespace game
