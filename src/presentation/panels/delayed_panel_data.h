#pragma once

#include <string>
#include <string_view>

#include "engine/data/ordered_map.h"
#include "foundation/remote/remote_item_data.h"

namespace engine {
class FieldList;
}

namespace game {

struct PanelShowData {
    /// Seconds a panel waits at most: one asked for must come while the player still waits for it.
    static constexpr float MaxDelay = 60;

    bool animated = false;
    float delay = 0;

    void Fields(engine::FieldList& f);
};

/// How and when panels appear, by panel id.
struct DelayedPanelData : BaseRemoteItem {
    engine::OrderedMap<std::string, PanelShowData> data;

    bool Enabled() const override { return enabled && !data.empty(); }
    /// At once and without animation, unless the enabled section lists the id.
    PanelShowData GetData(std::string_view id) const;
    void Fields(engine::FieldList& f);
};

}  // namespace game
