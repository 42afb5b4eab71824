#pragma once

#include "foundation/scenes/scene_type.h"

namespace engine {
class FieldList;
}

namespace game {

/// The developer switches of the game settings, and short cuts to five of the cheats.
struct HackSettings {
    bool customDamage = false;
    int damage = 25;
    bool forceLevel = false;
    SceneType level = SceneType::Dig;
    bool takeDamageDisabled = false;

    static void InfinitePower();
    static void ToggleBlocks();
    static void ClaimRoom1And2();
    static void ClearRoom();
    static void LoseGamblingAlways();
    void Fields(engine::FieldList& f);
};

}  // namespace game
