#pragma once

#include <array>

#include "content/scenes/prison/floor_plan.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

namespace engine {
class MeshRenderer;
class NavSurface;
class SceneObject;
}  // namespace engine

namespace content {

/// The floor over each shaft. It is always there: a body that digs must leave this layer out.
inline constexpr const char* kShaftCoverLayer = "ShaftCover";

/// The pieces of a cell that the rules move, switch or fade. Each has an object of its own.
struct CellScenery {
    /// Shut; it opens by plan::kDoorSlide. It has no collider.
    engine::Ref<engine::MeshRenderer> door;
    engine::Ref<engine::MeshRenderer> bars;
    engine::Ref<engine::MeshRenderer> shaftCover;
    /// Of the three sets, only the rival's starts active.
    engine::Ref<engine::MeshRenderer> homelyDecor;
    engine::Ref<engine::MeshRenderer> rivalDecor;
    engine::Ref<engine::MeshRenderer> vacatedDecor;
    /// Solid, but not to navigation. None in cell 0.
    engine::Ref<engine::MeshRenderer> plug;
};

struct PrisonScenery {
    std::array<CellScenery, plan::kCellCount> cells;
    engine::Ref<engine::MeshRenderer> escapeDoor;
    engine::Ref<engine::MeshRenderer> gate;
    engine::Ref<engine::MeshRenderer> van;
    /// All that is drawn in front of the cut and never moves. Hide it while digging, or it shades the tunnel.
    engine::Ref<engine::SceneObject> foreground;
    /// The lamps' light; starts inactive.
    engine::Ref<engine::SceneObject> nightLights;
    /// Built from the scenery's own colliders only, so blocks and people never mark it.
    engine::Ref<engine::NavSurface> navigation;
};

/// Builds all that stands still in a prison, with its colliders and navigation, under an inactive root at the origin.
PrisonScenery AddPrisonScenery(engine::SceneObject& root, const PrisonLayout& layout);

/// Mostly lit by itself, since digging is done by night. Blocks and ladders should wear it too, and take no shadows.
engine::MaterialPtr MakeUndergroundMaterial();

}  // namespace content
