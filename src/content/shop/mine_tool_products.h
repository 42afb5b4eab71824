#pragma once

/// The paid tools' products. Each grants the tool of the same name in content/characters/mine_tools.h.
namespace content::products {

inline constexpr char kCrystalPickaxe[] = "crystal_pickaxe";
inline constexpr char kCrystalDrill[] = "crystal_drill";
/// The crystal drill at a lower price, for whoever has the crystal pickaxe.
inline constexpr char kCrystalDrillTrade[] = "crystal_drill_trade";

}  // namespace content::products
