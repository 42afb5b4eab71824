#pragma once

#include <string_view>

#include "content/art/character/look.h"
#include "idle/appearance/appearance_attribute_group.h"

/// The appearance groups that everybody but the player is dressed from.
namespace content::appearances {

// What inmates and fixed looks can be told to hold.
inline constexpr char kPickaxe[] = "pickaxe";
inline constexpr char kMop[] = "mop";

/// The second prison has other faces, and dark trousers.
game::AppearanceAttributeGroup& Inmates();
/// With baton and torch.
game::AppearanceAttributeGroup& Guards();
game::AppearanceAttributeGroup& Visitors();

// The infirmary.
/// In white coats, some with a head mirror.
game::AppearanceAttributeGroup& Doctors();
/// Pale inmates, some with a bandaged head; in the second prison with dark trousers, as the inmates are.
game::AppearanceAttributeGroup& Patients();
/// Crowned, in a robe with gold trim.
game::AppearanceAttributeGroup& VipPatients();

/// A group that always gives the same person: the cook, a gang member. The first call with an id defines it.
game::AppearanceAttributeGroup& Fixed(std::string_view id, const Look& look);
/// The player as he looks in the prison, in the skin that he wears and following it when it changes: for the places
/// where he is dressed as he is created (the slap ring) rather than built with the level.
game::AppearanceAttributeGroup& Player();

}  // namespace content::appearances
