#pragma once

#include <span>

#include "engine/animation/animator.h"
#include "engine/render/skinned_mesh_renderer.h"

/// What the animals share: a small skeleton under one skinned mesh, and clips made of back-and-forth motions.
namespace content::animals {

/// Joints are listed parents first. The position is in the model's space.
struct Joint {
    const char* name;
    int parent;
    engine::Vector3 position;
};

inline constexpr int kNoParent = -1;

struct Rig {
    engine::Animator& animator;
    engine::SkinnedMeshRenderer& skin;
};

Rig AddRig(engine::SceneObject& model, std::span<const Joint> joints, engine::MeshPtr mesh,
           engine::ControllerPtr controller);

/// Keys that go from one value to the other and back, this many times in a clip of this length.
engine::Keys<engine::Vector3> Sway(float length, engine::Vector3 from, engine::Vector3 to, int times = 1);

/// A value held all through the clip.
inline engine::Keys<engine::Vector3> Hold(engine::Vector3 value) { return {{0, value}}; }

}  // namespace content::animals
