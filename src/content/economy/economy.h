#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class IntEvent;
class ObjectEvent;
}  // namespace game

namespace content {

/// The resident managers of the economy: the inventory, costs and upgrades. They come before all that reads them.
void BuildEconomy(engine::SceneObject& root);

/// The inventory's event channels, for listeners that are authored before it exists.
namespace channels {

game::ObjectEvent& CurrencyChange();
game::ObjectEvent& BuildingLevelUpgrade();
game::ObjectEvent& BuildingUnlock();
game::ObjectEvent& CharacterBuy();
game::ObjectEvent& CharacterLevelUpgrade();
game::IntEvent& ExperienceChange();

}  // namespace channels
}  // namespace content
