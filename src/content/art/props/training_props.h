#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

// The training yard's machines. Each lies as the work clip of its station wants it, in the station's own frame, and is
// split where a part moves with the work.
namespace content::props {

/// A bench along Z with the rack's uprights at -Z; the bar is apart.
engine::MeshPtr PressBench();
/// Along X, centred, with a plate at each end.
engine::MeshPtr Barbell(float length);
/// Along X, centred: a short grip between two plates.
engine::MeshPtr Dumbbell(engine::Color plates);
/// A low cradle for two dumbbells, 0.4 apart.
engine::MeshPtr DumbbellStand();
/// Two posts that carry the bar at kPullUpBarHeight; the bar is apart.
engine::MeshPtr PullUpFrame();
/// Along X, centred.
engine::MeshPtr PullUpRod();
/// A post at -Z with an arm that reaches over the origin, where the bag hangs.
engine::MeshPtr BagStand();
/// Hangs down from the origin.
engine::MeshPtr PunchingBag();
/// The deck with its rails and console at -Z; the belt is apart.
engine::MeshPtr TreadmillFrame();
/// The top of the belt: a flat strip along Z, its texture running along it once every kBeltStripe.
engine::MeshPtr TreadmillBelt();
/// Ribbed rubber, which repeats.
engine::TexturePtr BeltTexture();
/// The rail along Z with the footrest at +Z and the flywheel beyond it; the seat and the handle are apart.
engine::MeshPtr RowingRail();
engine::MeshPtr RowingSeat();
/// Along X, centred.
engine::MeshPtr RowingHandle();
/// Lying flat about the origin.
engine::MeshPtr Tyre();
/// A sparring partner on a spring, facing +Z: a weighted foot and the spring, whose top is at kSparringSpringTop; the
/// body rides on it and the arms are apart.
engine::MeshPtr SparringDummyBase();
/// From the top of the spring up: a padded torso, and a head in a headguard with a stern face at +Z. Its shoulders
/// are at kSparringShoulder and its mirror image.
engine::MeshPtr SparringDummyBody();
/// From the shoulder along +Z, ending in a boxing glove.
engine::MeshPtr SparringDummyArm();
/// The handle along +Y from the grip, the head at its end.
engine::MeshPtr Sledgehammer();
engine::MeshPtr ExerciseMat();

inline constexpr float kPullUpBarHeight = 2.05f;
inline constexpr float kBeltLength = 1.6f;
inline constexpr float kBeltHeight = 0.1f;
inline constexpr float kBeltStripe = 0.2f;
inline constexpr float kRowingSeatHeight = 0.35f;
inline constexpr float kTyreHeight = 0.32f;
inline constexpr float kSparringSpringTop = 0.55f;
inline constexpr engine::Vector3 kSparringShoulder{0.27f, 0.74f, 0.04f};

}  // namespace content::props
