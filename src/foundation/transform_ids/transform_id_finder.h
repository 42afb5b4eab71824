#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Template;
}

namespace game {

/// The templates of everything that characters carry at an anchor. Each has a TransformTransferItem on its root.
struct TransformIdFinder {
    std::vector<engine::Ref<engine::Template>> items;

    /// Finds the first template that lists the id. It is for the holder to make the copy.
    bool CreateObject(std::string_view id, engine::Ref<engine::Template>& item) const;
};

}  // namespace game
