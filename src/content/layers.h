#pragma once

#include <string_view>

#include "engine/world/layers.h"

/// The game's physics layers. Which of them meet is one table, in layers.cpp: what it does not list never meets.
namespace content::layers {

// Solid things.
/// Floors, walls and furniture.
inline constexpr std::string_view kDefault = "Default";
/// The tunnel's walls and ends, which also stop the mole.
inline constexpr std::string_view kSideWall = "SideWall";
/// What a tool strikes but cannot dig.
inline constexpr std::string_view kObstacle = "Obstacle";
/// Blocks that are still to be dug.
inline constexpr std::string_view kBlock = "FragmentPre";
inline constexpr std::string_view kDebris = "FragmentPost";
/// The floor over a shaft's mouth, which a digging player falls through.
inline constexpr std::string_view kShaftCover = "ShaftCover";
/// Stops the player and nobody else.
inline constexpr std::string_view kPlayerBlocker = "PlayerBlocker";

// People.
/// The player's capsule, and nothing else of the player's.
inline constexpr std::string_view kPlayer = "Player";
/// Everybody else's capsule.
inline constexpr std::string_view kNpc = "Npc";
/// A trigger that somebody carries: a stack, a magnet, an item handler, the digger's reach.
inline constexpr std::string_view kSensor = "Sensor";
/// The trigger with which the player feels a guard brush past.
inline constexpr std::string_view kPlayerTouch = "PlayerTouch";
/// The sphere in which a guard or inmate notices another.
inline constexpr std::string_view kNpcSearch = "NpcSearch";
/// Purses, and the player's ring that empties them.
inline constexpr std::string_view kTheft = "Theft";
inline constexpr std::string_view kLadderChecker = "LadderChecker";

// Triggers in the level.
/// Storages and stand-here zones: met by people and their sensors.
inline constexpr std::string_view kZone = "Zone";
/// Met by people's bodies only.
inline constexpr std::string_view kDoor = "Door";
/// A cell's room and mine parts: met by the player's body only.
inline constexpr std::string_view kRoom = "Room";
/// Whatever else only the player's body may set off: guards' vision, camera turns, level exits.
inline constexpr std::string_view kPlayerTrigger = "PlayerTrigger";
inline constexpr std::string_view kLadder = "Ladder";
/// Gold and loose items: sensors find them, the ground holds them, people walk through them.
inline constexpr std::string_view kPickup = "Pickup";

// The follower camera's trigger, and the triggers of what fades when it is in the way.
inline constexpr std::string_view kCamera = "Camera";
inline constexpr std::string_view kViewBlocker = "ViewBlocker";

/// What only the skin shop's preview camera draws.
inline constexpr std::string_view kPreview = "Preview";

/// What navigation meshes are baked from.
engine::LayerMask WalkableGeometry();

/// Sets the present world's layer matrix.
void Install();

}  // namespace content::layers
