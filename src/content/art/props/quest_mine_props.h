#pragma once

#include <vector>

#include "content/art/palette.h"
#include "engine/render/mesh.h"

/// The quest mine: a cave lit by lamps, rocks of ore that break apart piece by piece, and the cart that takes the ore.
/// Each stands on its origin with its front to +Z, unless it says otherwise. The timber frames are PitProp's,
/// and the lamps' glow and pools of light are LightPool's.
namespace content::props {

// The cave.
/// Boulders piled into a wall along X and centred on the origin. Its face is at about z = 0 and it reaches back to
/// z = -1.2. Seeds give other walls of the same size.
engine::MeshPtr CaveWall(float width, float height, int seed);
/// A few stones and pebbles about the origin, for the floor.
engine::MeshPtr Pebbles(int seed);
/// A timber post with an arm from which a lantern hangs. The lantern's light is at kMineLampLight.
engine::MeshPtr MineLampPost();
inline constexpr engine::Vector3 kMineLampLight{0.55f, 1.89f, 0};
/// A wire with bulbs that sags between two points, from -X to +X at height 0. Its bulbs are at LampStringBulbs.
engine::MeshPtr LampString(float length, float sag);
std::vector<engine::Vector3> LampStringBulbs(float length, float sag);

// The rocks.
/// One piece of a rock, about its own middle, which is at `position` in the rock's space.
struct RockPart {
    engine::MeshPtr mesh;
    engine::Vector3 position;
};
/// What a rock's pieces fill, standing on the origin.
inline constexpr engine::Vector3 kOreRockSize{2.0f, 1.4f, 1.8f};
/// A rock made of `count` pieces, each with a little ore in it, listed in the order in which they should fall off:
/// the top first. A piece is about 50 triangles; six and the base are under 400.
std::vector<RockPart> OreRockParts(int count, int seed, engine::Color ore = palette::kGold);
/// The rubble that the rock stands on, which stays when every piece is gone.
engine::MeshPtr OreRockBase(int seed);
/// Where a worker stands to hit the rock, facing it (towards -Z): in front, with the pick's head in reach.
inline constexpr engine::Vector3 kOreRockWorkerPoint{0, 0, 1.15f};
/// A red ring on the ground around a rock that takes a dynamite, with a stick drawn in it.
engine::MeshPtr DynamiteSlotMark();

// The cart. It runs on rails along X.
inline constexpr float kRailGauge = 0.9f;
/// Two rails on sleepers, along X and centred on the origin, with a buffer at the +X end.
engine::MeshPtr MineRails(float length);
/// Stands on the rails. Ore lands on kMineCartBed, inside its tub.
engine::MeshPtr MineCart();
inline constexpr engine::Vector3 kMineCartSize{1.5f, 1.05f, 1.1f};
inline constexpr engine::Vector3 kMineCartBed{0, 0.45f, 0};
/// Boards with a striped rim, where the cart's money is piled.
engine::MeshPtr CartMoneyPad();

}  // namespace content::props
