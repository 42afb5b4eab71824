#pragma once

/// What patients ask for at their beds, and the potion that heals one at once.
namespace content::infirmary_items {

inline constexpr char kPills[] = "pills";
inline constexpr char kBandage[] = "bandage";
inline constexpr char kWater[] = "water";
inline constexpr char kPotion[] = "potion";

}  // namespace content::infirmary_items
