#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh.h"

/// The slap ring in the yard: a stage with a table across its middle, the stands around it and its floodlights.
/// Each stands on its origin with its front to +Z, unless it says otherwise.
namespace content::props {

inline constexpr float kSlapStageHeight = 0.3f;
inline constexpr float kSlapStageRadius = 2.6f;
inline constexpr float kSlapTableHeight = 0.95f;

/// A round wooden stage with a painted ring, lying on the ground. Its floor is at kSlapStageHeight.
engine::MeshPtr SlapStage();
/// A narrow high table, long along Z, that the fighters lean over from either side. With a towel hanging from it.
engine::MeshPtr SlapTable();
/// One curved bay of stands: `rows` tiers that climb outwards, spanning `degrees` about a centre `radius` away at -Z.
engine::MeshPtr SlapStands(float radius, float degrees, int rows);
/// How high and how far out each tier's seat is, for the fans who sit or stand on them.
inline constexpr float kStandsRise = 0.45f;
inline constexpr float kStandsDepth = 0.75f;
/// A tall truss with a lamp head, tilted down at the stage; its light is at kFloodlightHead.
engine::MeshPtr Floodlight();
inline constexpr engine::Vector3 kFloodlightHead{0, 4.4f, 0.35f};
/// A hanging pennant on a pole, in one colour with a white stripe.
engine::MeshPtr Banner(engine::Color color);
/// The bottle that a fan throws at a fighter who falls. It lies on its side along X, about its middle.
engine::MeshPtr ThrownBottle();
inline constexpr float kBottleLength = 0.34f;
inline constexpr float kBottleRadius = 0.06f;
/// A scoreboard sign of two colour halves, for behind the stands.
engine::MeshPtr SlapSign();

}  // namespace content::props
