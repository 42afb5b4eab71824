#pragma once

#include <string_view>

#include "content/characters/model.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace game {
class MineToolItem;
class MineToolsAsset;
class PlayerBrain;
class PlayerToolHandler;
}  // namespace game

/// The pickaxes and drills. A tool's id is that of its upgrade in assets/upgrades.json, whose value is its damage.
namespace content::mine_tools {

inline constexpr char kStarter[] = "tool_pickaxe";
/// Lent by a reward, and not for sale.
inline constexpr char kGoldPickaxe[] = "tool_gold_pickaxe";
// Sold in the store.
inline constexpr char kCrystalPickaxe[] = "tool_crystal_pickaxe";
inline constexpr char kCrystalDrill[] = "tool_crystal_drill";

/// Throws for an id that is not in the catalogue.
game::MineToolItem& Get(std::string_view id);
/// From the weakest to the strongest.
game::MineToolsAsset& All();
/// The model in one hand, shared by all who hold the tool.
engine::MeshPtr Model(std::string_view id);
/// The tool as the shop shows it.
engine::SpritePtr Picture(std::string_view id);

/// Puts every tool into a player's hands, hidden. Each MineTool is on an object that is named by its id.
game::PlayerToolHandler& AddToolHandler(game::PlayerBrain& brain, const CharacterModel& model);

}  // namespace content::mine_tools
