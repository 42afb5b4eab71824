#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "foundation/remote/remote_item_data.h"

namespace engine {
class FieldList;
}

namespace game {

struct BlockGemPair {
    int blockId = 0;
    std::string gemId;
    std::string eventId;

    void Fields(engine::FieldList& f);
};

/// Which block hides which gem, by the name of the level's scene.
struct GemstoneCollection : BaseRemoteItem {
    engine::OrderedMap<std::string, std::vector<BlockGemPair>> pairs;

    bool Enabled() const override { return enabled && !pairs.empty(); }
    /// The gem and event ids of a scene's block, or null.
    const BlockGemPair* GetGemId(std::string_view key, int blockId) const;
    /// The event id of a gem's first pair in any scene, or null.
    const std::string* GetEventId(std::string_view gemId) const;
    /// The name of the current scene type.
    static std::string DataId();
    void Fields(engine::FieldList& f);
};

}  // namespace game
