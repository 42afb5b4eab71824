#pragma once

#include <string_view>
#include <vector>

#include "engine/world/template.h"
#include "idle/economy/currency.h"

/// The game's currencies by id. The catalogue is in currencies.cpp: add a line there for a new one.
namespace content::currencies {

inline constexpr char kMoney[] = "money";
inline constexpr char kRewarded[] = "rewarded";
inline constexpr char kGold[] = "gold";
inline constexpr char kDiamond[] = "diamond";
inline constexpr char kKey[] = "key";
inline constexpr char kCapsule[] = "capsule";
inline constexpr char kDynamite[] = "dynamite";
inline constexpr char kDirtyClothes[] = "dirty_clothes";
inline constexpr char kCleanClothes[] = "clean_clothes";
inline constexpr char kIronedClothes[] = "ironed_clothes";
// The canteen: the foods that diners take, the tray they carry them on, and the dirty plates they leave.
inline constexpr char kSoup[] = "soup";
inline constexpr char kHotDog[] = "hot_dog";
inline constexpr char kApple[] = "apple";
inline constexpr char kSandwich[] = "sandwich";
inline constexpr char kTrayPlate[] = "tray_plate";
inline constexpr char kDirtyPlate[] = "dirty_plate";
/// A gold meal, which a reward brings: the soup counter takes it, and a diner pays well for it.
inline constexpr char kGoldFood[] = "gold_food";
// The infirmary: what patients ask for at their beds, and the potion (a reward) that heals one at once.
inline constexpr char kPills[] = "pills";
inline constexpr char kBandage[] = "bandage";
inline constexpr char kWater[] = "water";
inline constexpr char kPotion[] = "potion";
// The quest mine: what its rocks drop.
inline constexpr char kOre[] = "ore";
// The gym.
inline constexpr char kDumbbell[] = "dumbbell";
inline constexpr char kGloves[] = "gloves";

/// Throws for an id that is not in the catalogue.
game::Currency& Get(std::string_view id);
std::vector<engine::Ref<game::Currency>> All();

/// One piece of the currency, which is also its `objectTemplate`: a pooled ResourceItem that stands on its origin.
engine::Template& ItemTemplate(std::string_view id);
/// Makes the object such a piece, for a template that adds more to it.
void BuildItem(engine::SceneObject& root, std::string_view id);

}  // namespace content::currencies
