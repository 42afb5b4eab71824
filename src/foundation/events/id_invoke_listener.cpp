/*
 * Filters the ids broadcast through IdInvoker: while the component is enabled, an id found in
 * idList is passed to onAction. Either InitIdList can replace that list.
 */
#include "foundation/events/id_invoke_listener.h"

#include <algorithm>

#include "foundation/events/id_invoker.h"
#include "foundation/remote/remote_item_data.h"

namespace game {

// The event is static and shared by all listeners, so OnDisable has to undo this.
void IdInvokeListener::OnEnable() { IdInvoker::OnIdInvoked.Add(this, &IdInvokeListener::OnIdInvoked); }
void IdInvokeListener::OnDisable() { IdInvoker::OnIdInvoked.Remove(this, &IdInvokeListener::OnIdInvoked); }

void IdInvokeListener::OnIdInvoked(const std::string& id) {
    if (std::ranges::find(idList, id) != idList.end()) onAction.Raise(id);
}

void IdInvokeListener::InitIdList(const engine::OrderedMap<std::string, bool>& pairs) {
    if (pairs.empty()) return;

    // If every entry is switched off, the list ends up empty and no id passes.
    idList.clear();
    for (const auto& [id, enabled] : pairs) {
        if (enabled) AddItem(id);
    }
}

void IdInvokeListener::InitIdList(const std::vector<UniqueBaseRemoteItem>& items) {
    if (items.empty()) return;

    idList.clear();
    for (const UniqueBaseRemoteItem& item : items) {
        if (item.Enabled()) AddItem(item.id);
    }
}

void IdInvokeListener::AddItem(std::string id, bool /*enabled*/) { idList.push_back(std::move(id)); }

}  // namespace game
