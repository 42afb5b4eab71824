#pragma once

#include <string>

namespace game::IdleFiles {

/// The current version of the arcade-idle save files.
inline constexpr int Version = 1;

enum class Type { Inventory, Buildings, Characters, Offers, Others };

inline constexpr char Inventory[] = "Inventory";
inline constexpr char Buildings[] = "Buildings";
inline constexpr char Characters[] = "Characters";

/// Such as "Kelvo/V1_Inventory".
std::string GetFilePathBy(Type type, int version = Version);

}  // namespace game::IdleFiles
