#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh.h"

namespace content::props {

inline constexpr float kLadderSegmentHeight = 0.3796f;
inline constexpr float kLadderEndHeight = 0.1187f;
inline constexpr float kCrawlPipeRadius = 0.8f;

/// Hangs below its origin, as the end piece does.
engine::MeshPtr LadderSegment();
engine::MeshPtr LadderEnd();
/// Broken floor and spoil around a square hole.
engine::MeshPtr ShaftMouth(float width, engine::Color floor, engine::Color soil);
/// Planks that hide the hole.
engine::MeshPtr ShaftCover(float width);
/// A barricade that fills a box around the origin.
engine::MeshPtr TunnelPlug(engine::Vector3 size);
/// Two posts and a beam against the tunnel's back wall.
engine::MeshPtr PitProp(float width, float height);
/// Hangs below its origin.
engine::MeshPtr Lantern();
/// Runs from the origin along -X with its floor at y 0, cut open towards +Z.
engine::MeshPtr CrawlPipe(float length);

// What lies in the cut face of the soil, which is at z 0.
engine::MeshPtr Roots(int seed);
engine::MeshPtr Bone();
engine::MeshPtr Skull();
engine::MeshPtr FishFossil();
engine::MeshPtr Crystals(engine::Color color);
engine::MeshPtr BuriedChest();
/// Runs along X, and turns up at its +X end for `rise`.
engine::MeshPtr DrainPipe(float length, float rise, engine::Color color);

}  // namespace content::props
