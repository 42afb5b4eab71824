#pragma once

#include <string>

#include "content/art/ui_kit.h"
#include "content/scenes/prison/floor_plan.h"

namespace engine {
class BoxCollider;
}

// Puts things where the floor plan says. Places and boxes are in world space.
namespace content {

engine::Transform& AddPoint(engine::SceneObject& parent, std::string name, const plan::Place& place);

// These also put the object, which must not be turned or scaled, on the layer.
engine::BoxCollider& AddBox(engine::SceneObject& object, const engine::Bounds& box, std::string_view layer);
engine::BoxCollider& AddTrigger(engine::SceneObject& object, const engine::Bounds& box, std::string_view layer);

/// A small canvas that faces the yard's camera, at 100 units to the metre.
kit::Node AddSign(engine::SceneObject& object, engine::Vector2 size);

/// An icon on a white disc.
kit::Node AddBadge(kit::Node parent, std::string_view icon, float size);

}  // namespace content
