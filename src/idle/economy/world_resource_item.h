#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/world/component.h"

namespace game {

class ResourceItem;

/// A resource item that lies in the world until someone picks it up.
class WorldResourceItem : public engine::Component {
public:
    // Authored.
    engine::Ref<game::ResourceItem> item;

    const std::string& Id() const;
};

}  // namespace game
