#pragma once

#include <string>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/world/component.h"

namespace game {

struct UniqueBaseRemoteItem;

/// Passes on the broadcast ids that it accepts.
class IdInvokeListener : public engine::Component {
public:
    engine::Event<const std::string&> onAction;

    // Authored.
    std::vector<std::string> idList;

    /// Accepts only the ids that are switched on. With no entries at all, the authored list stays.
    void InitIdList(const engine::OrderedMap<std::string, bool>& pairs);
    void InitIdList(const std::vector<UniqueBaseRemoteItem>& items);
    void AddItem(std::string id, bool enabled = true);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnIdInvoked(const std::string& id);
};

}  // namespace game
