#pragma once

#include <string>
#include <string_view>

#include "engine/data/ordered_map.h"
#include "foundation/remote/remote_item_data.h"

namespace engine {
class FieldList;
}

namespace game {

struct RemoteButtonData : DeviceBasedRemoteItem {
    std::string description;

    void Fields(engine::FieldList& f);
};

/// The feature buttons that may show, by button id.
struct RemoteButtonDataCollection {
    engine::OrderedMap<std::string, RemoteButtonData> buttons;

    /// Null unless the button is listed and enabled.
    const RemoteButtonData* GetData(std::string_view id) const;
    void Fields(engine::FieldList& f);
};

struct UIDesignData {
    bool newButtonDesignEnabled = false;

    /// The switch of the configuration in force.
    static bool IsNewButtonDesignEnabled();
    void Fields(engine::FieldList& f);
};

}  // namespace game
