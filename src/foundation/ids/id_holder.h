#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/asset.h"

namespace game {

/// An asset that is nothing but an id: the key of upgrades, costs, rewards and products.
class IdHolder : public engine::Asset {
public:
    // Authored.
    std::string id;

    const std::string& ID() const { return id; }

    /// Two missing holders are equal.
    static bool IsIdHolderEqual(engine::Ref<IdHolder> holder1, engine::Ref<IdHolder> holder2);
    static bool IsIdHolderEqual(std::string_view id1, std::string_view id2) { return id1 == id2; }
    /// The first holder with this id, or an empty Ref.
    static engine::Ref<IdHolder> GetIdHolder(const std::vector<engine::Ref<IdHolder>>& idHolders, std::string_view id);
};

}  // namespace game
