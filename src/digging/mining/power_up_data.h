#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/remote/remote_item_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// The offer of a boost that lasts until daybreak.
struct PowerUpData : UniqueBaseRemoteItem {
    std::string description;
    float multiply = 0;

    void Fields(engine::FieldList& f);
};

struct PowerUpDataCollection : BaseRemoteItem {
    std::vector<PowerUpData> powers;

    bool Enabled() const override { return enabled && !powers.empty(); }
    /// The first enabled offer with this id, or null.
    const PowerUpData* GetPowerUpData(std::string_view id) const;
    void Fields(engine::FieldList& f);
};

}  // namespace game
