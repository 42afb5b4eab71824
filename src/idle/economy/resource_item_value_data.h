#pragma once

#include <optional>
#include <string>

#include "engine/data/ordered_map.h"

namespace engine {
class FieldList;
}

namespace game {

/// Remote overrides of what carried goods are worth, by currency id.
struct ResourceItemValueData {
    engine::OrderedMap<std::string, int> resourceValues;

    /// The value in force for the current dig level.
    static int GetResourceValue(const std::string& id, int defaultValue);
    /// The key of a currency: its id, with "_dig2" once the second dig level is unlocked.
    static std::string LoadLevelId(const std::string& id);
    std::optional<int> GetValue(const std::string& id) const;
    void Fields(engine::FieldList& f);
};

}  // namespace game
