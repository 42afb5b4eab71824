#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/world/asset.h"

namespace engine {
struct Sprite;
}

namespace game {

class AppearanceAttributeGroup;

/// One member of the player's gang.
class GangCharacterData : public engine::Asset {
public:
    /// The id of the cell that he comes from.
    int id = 0;
    std::string buttonDescription;
    /// Its id tells him from other inmates and workers.
    engine::Ref<game::AppearanceAttributeGroup> appearanceAttributeGroup;
    std::shared_ptr<engine::Sprite> spriteEnabled;
    std::shared_ptr<engine::Sprite> spriteDisabled;

    game::AppearanceAttributeGroup& AppearanceAttributeGroup() const { return *appearanceAttributeGroup; }
};

using GangMembers = std::vector<engine::Ref<GangCharacterData>>;

}  // namespace game
