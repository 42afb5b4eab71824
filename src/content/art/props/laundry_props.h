#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh.h"

/// The laundry's machines. Each stands on its origin with its front to +Z; a moving part is about its own pivot.
namespace content::props {

inline constexpr engine::Vector3 kWasherSize{1.5f, 1.6f, 1.2f};
/// The middle of the porthole.
inline constexpr engine::Vector3 kWasherPort{0, 0.7f, 0.6f};
inline constexpr float kWasherDoorRadius = 0.46f;
inline constexpr engine::Vector3 kIroningTableSize{1.9f, 0.8f, 0.8f};
inline constexpr engine::Vector3 kChuteSize{1.5f, 1.0f, 1.3f};
inline constexpr engine::Vector3 kChuteMouth{0, 1.85f, 0};

engine::MeshPtr WasherBody();
/// Hinged on its +X side.
engine::MeshPtr WasherDoor();
engine::MeshPtr WasherGlass();
/// The clothes behind the porthole, which turn about Z.
engine::MeshPtr WasherLoad();

engine::MeshPtr IroningTable();
engine::MeshPtr Iron();

/// A duct that empties into a hamper on wheels.
engine::MeshPtr LaundryChute();
/// The same hamper alone.
engine::MeshPtr Hamper();

/// Along X, with its front to +Z.
engine::MeshPtr ServiceDesk(engine::Vector3 size, engine::Color color);
/// Along X and centred on the origin, with the washing hanging below it.
engine::MeshPtr ClothesLine(float length);

/// Something not yet bought, under a roped tarpaulin.
engine::MeshPtr CoveredMachine(engine::Vector3 size);

}  // namespace content::props
