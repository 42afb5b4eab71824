#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh.h"

namespace content::props {

inline constexpr float kFenceHeight = 2.0f;
inline constexpr float kTableSeatOffset = 0.8f;
inline constexpr float kLampHeight = 3.1f;

// Yard furniture. Seats, bench and bar are as high as the clips want them.
engine::MeshPtr Bench();
/// With a seat along each long side, kTableSeatOffset from the middle.
engine::MeshPtr PicnicTable();
engine::MeshPtr Hoop();
/// Lies along Z, with the barbell at -Z.
engine::MeshPtr WeightBench();
engine::MeshPtr PullUpBar();
engine::MeshPtr DumbbellRack();
/// The bag hangs over the origin.
engine::MeshPtr PunchBag();
engine::MeshPtr Crates();
engine::MeshPtr Bin();
engine::MeshPtr VegetableBed();
engine::MeshPtr MopStation();
engine::MeshPtr LampPost();

// The perimeter.
/// Chain link under razor wire, with its post at the -X end.
engine::MeshPtr Fence(float width);
engine::MeshPtr Gate(float width);
engine::MeshPtr Watchtower(engine::Color wall, engine::Color roof);
engine::MeshPtr Van();
engine::MeshPtr AirConditioner();
engine::MeshPtr Skylight();
engine::MeshPtr RoofVent();
/// Flat on the ground.
engine::MeshPtr Drain();

/// Bright in the middle and nothing at the rim; it faces up. For an additive material.
engine::MeshPtr LightPool(float radius, engine::Color color);

}  // namespace content::props
