#pragma once

#include "content/art/character/look.h"
#include "engine/render/mesh.h"

namespace content {

/// The player's dressing-up box: whole people in the model's space, each vertex on its `Bone`, as CharacterMesh makes.
enum class Costume { Magician, Cowboy, Boss, Pirate, King, Miner, SquidMan, SquidWoman };

/// The person underneath: face, hair and the clothes that CharacterMesh draws.
Look CostumeLook(Costume costume);
engine::MeshPtr CostumeMesh(Costume costume);

// Props that move apart from the body. Each is made in the space of the point that it rests on.

/// Points down its holder's -Y: the blossom is at the far end, so it can hide up a sleeve.
engine::MeshPtr FlowerMesh();
/// Sits on the head; its crown points along +Y.
engine::MeshPtr CowboyHatMesh();
/// Worn on the eyes, in the head bone's space.
engine::MeshPtr DeadshotGlassesMesh();
/// A squid's mantle that hides the hair, with a fringe of tentacles, in the head bone's space.
engine::MeshPtr SquidHoodMesh(engine::Color color);

/// Where the props rest, in the head bone's space.
inline constexpr engine::Vector3 kHatRest{0, 0.45f, -0.02f};
inline constexpr float kHatTilt = -10;
inline constexpr engine::Vector3 kGlassesLowered{0, -0.075f, 0.018f};
inline constexpr float kGlassesLoweredTilt = 12;

}  // namespace content
