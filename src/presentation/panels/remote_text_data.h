#pragma once

#include <string>
#include <string_view>

#include "engine/data/ordered_map.h"

namespace engine {
class FieldList;
}

namespace game {

/// Remote replacements of labels' texts, by text id.
struct TextDataCollection {
    engine::OrderedMap<std::string, std::string> pairs;

    /// Null when the id is not listed.
    const std::string* GetData(std::string_view id) const { return pairs.Find(id); }
    void Fields(engine::FieldList& f);
};

}  // namespace game
