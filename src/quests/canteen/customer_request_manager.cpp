/*
 * Holds the open orders in a list keyed by brain. An update overwrites the entry in place and so
 * keeps its turn, a new brain joins at the end, and a scene change empties the list while the
 * manager is enabled.
 */
#include "quests/canteen/customer_request_manager.h"

#include <algorithm>

#include "foundation/scenes/scene_loader.h"

namespace game {

void CustomerRequestManager::OnEnable() { SceneLoader::OnSceneWillChange.Add(this, &CustomerRequestManager::Clear); }
void CustomerRequestManager::OnDisable() {
    SceneLoader::OnSceneWillChange.Remove(this, &CustomerRequestManager::Clear);
}

void CustomerRequestManager::AddOrUpdateValue(const CurrentRequestReferenceContainer& container) {
    const auto known =
        std::ranges::find_if(_requests, [&](const auto& request) { return request.brain == container.brain; });
    if (known != _requests.end()) {
        *known = container;
    } else {
        _requests.push_back(container);
    }
}

void CustomerRequestManager::RemoveData(engine::Ref<CustomerBrain> brain) {
    std::erase_if(_requests, [&](const auto& request) { return request.brain == brain; });
}

// Returns a copy, which later changes to the list don't touch. With two orders, 0 and 1 give a
// value, -1 and 2 give nullopt; removing order 0 moves the other to index 0.
std::optional<CurrentRequestReferenceContainer> CustomerRequestManager::GetRequestByIndex(int index) const {
    if (index < 0 || index >= std::ssize(_requests)) return std::nullopt;
    return _requests[index];
}

}  // namespace game
