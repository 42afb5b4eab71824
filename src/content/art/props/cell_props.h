#pragma once

#include "engine/math/color.h"
#include "engine/render/mesh.h"

/// Props stand on the origin and face +Z. What hangs on a wall has the wall at z 0.
namespace content::props {

inline constexpr float kBarsHeight = 2.2f;
inline constexpr float kLowerMattressHeight = 0.4f;
inline constexpr float kUpperMattressHeight = 1.3f;

engine::MeshPtr Bars(float width, engine::Color color);
engine::MeshPtr CellDoor(float width, engine::Color color);
/// A plate with one digit, centred on the origin.
engine::MeshPtr NumberPlate(int digit, engine::Color color);
/// Lies along X, with the pillows at +X.
engine::MeshPtr Bunk();
engine::MeshPtr Toilet();
engine::MeshPtr Sink();
engine::MeshPtr Desk();
engine::MeshPtr Stool();
engine::MeshPtr BarredWindow();
engine::MeshPtr WallLamp();

// Each set dresses a whole cell, from the foot of its back wall's middle. None of it is in anyone's way.
engine::MeshPtr HomelyDecor();
engine::MeshPtr RivalDecor(engine::Color gangColor);
/// Shown together with the rival's set.
engine::MeshPtr VacatedDecor();

/// A porch with a lit passage and a blank sign, whose middle is at kDoorwaySign and leans back by kDoorwaySignTilt.
engine::MeshPtr DoorwayFrame(engine::Color color);
/// It hangs from its origin, and reaches towards -X.
engine::MeshPtr DoorwayLeaf(engine::Color color);
/// The frame, with both leaves standing open.
engine::MeshPtr Doorway(engine::Color color);
inline constexpr engine::Vector3 kDoorwayHinge{0.78f, 0, 0.06f};
inline constexpr float kDoorwayOpenYaw = 62;
inline constexpr engine::Vector3 kDoorwaySign{0, 2.95f, 0.3f};
inline constexpr float kDoorwaySignTilt = 30;
engine::MeshPtr EscapeDoor();

}  // namespace content::props
