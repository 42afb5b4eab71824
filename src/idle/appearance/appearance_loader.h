#pragma once

#include "idle/appearance/squid_skin_property.h"

namespace engine {
class Transform;
}

namespace game {

class AppearanceAttributeGroup;
class CharacterCustomization;

/// Builds looks for characters that have no brain to do it.
class AppearanceLoader {
public:
    /// A new dressed model that stands at its parent's origin.
    static CharacterCustomization& GetAppearance(const AppearanceAttributeGroup& group, engine::Transform* parent,
                                                 SquidSkinProperty property);
    /// Does nothing for a model without a themed skin.
    static void LoadIAPSkin(CharacterCustomization& model, SquidSkinProperty property);
};

}  // namespace game
