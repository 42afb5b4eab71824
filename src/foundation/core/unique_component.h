#pragma once

#include <map>
#include <string>

#include "engine/world/component.h"

namespace game {

/// Base for components that carry an id of their own, with a registry to find them by it.
class UniqueComponent : public engine::Component {
public:
    inline static std::map<std::string, engine::Ref<UniqueComponent>> AllGuids;

    // Authored.
    std::string uniqueId;
};

}  // namespace game
