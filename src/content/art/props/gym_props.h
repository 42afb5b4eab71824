#pragma once

#include "engine/render/mesh.h"

namespace content::props {

// The gym's machines, each built about the spot where its user trains, facing +Z.
/// A running machine with a grey belt, its console at the far end.
engine::MeshPtr Treadmill();
/// Its belt alone, a little above the deck, so that it can scroll: white, for a ribbed texture along Z.
inline constexpr float kGymBeltWidth = 0.64f;
inline constexpr float kGymBeltStripe = 0.28f;
engine::MeshPtr GymTreadmillBelt();
/// A tall frame with a bar at 2.05 and a step below it.
engine::MeshPtr GymPullUpFrame();
/// A padded bench under an empty barbell rack.
engine::MeshPtr GymPressBench();

// The equipment stands, against a wall: their user faces them from +Z.
inline constexpr engine::Vector3 kStandSize{1.3f, 0.9f, 0.7f};
/// Pairs of boxing gloves on a rack of pegs.
engine::MeshPtr GloveRack();
/// A rack of dumbbells in three sizes.
engine::MeshPtr GymDumbbellStand();

// Dressing.
/// A rubber floor mat, flat on the ground.
engine::MeshPtr GymMat(float width, float depth);
/// A framed mirror for the wall, its back at z 0.
engine::MeshPtr WallMirror(float width);
/// A row of kettlebells on the floor.
engine::MeshPtr Kettlebells();
/// A poster of a flexing arm, for the wall.
engine::MeshPtr StrengthPoster();
/// A stack of weight plates on a peg.
engine::MeshPtr PlateTree();
/// Wooden wall bars, a metre wide and up to 2.3, their back at z 0.
engine::MeshPtr WallBars();
/// Three loaded barbells on the hooks of a rack, 1.8 wide, its back at z 0.
engine::MeshPtr BarbellRack();
/// A squat cage of four posts, a barbell on its hooks and a rubber platform, 1.3 wide and 1.2 deep, about its middle.
engine::MeshPtr PowerRack();
/// A caged lamp on a bracket, for high on a wall, its back at z 0.
engine::MeshPtr CagedLamp();
/// A round clock for the wall, its back at z 0.
engine::MeshPtr WallClock();
/// A waist-high steel railing along X, from -width/2 to width/2, in yellow and black.
engine::MeshPtr Railing(float width);

// What trainees put on.
engine::MeshPtr HeldDumbbell();
engine::MeshPtr HeldGlove();
engine::MeshPtr Headband();

}  // namespace content::props
