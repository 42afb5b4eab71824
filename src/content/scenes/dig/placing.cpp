/*
 * Turns places, boxes and sizes from the floor plan into points, colliders and small signs.
 * AddTrigger builds on AddBox, and both take the object's position as it is at the call, so move
 * the object first.
 */
#include "content/scenes/dig/placing.h"

#include "content/art/ui_shapes.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace content {

engine::Transform& AddPoint(engine::SceneObject& parent, std::string name, const plan::Place& place) {
    engine::Transform& point = parent.AddChild(std::move(name)).GetTransform();
    // Set in world space after the child is made, so a parent that is moved or turned does not
    // shift the point.
    point.SetPositionAndRotation(place.position, engine::Euler(place.Angles()));
    return point;
}

engine::BoxCollider& AddBox(engine::SceneObject& object, const engine::Bounds& box, std::string_view layer) {
    object.SetLayer(layer);
    auto& collider = object.AddComponent<engine::BoxCollider>();
    // The collider's centre is relative to its object: a box centred at x 5 on an object at x 3
    // gets 2.
    collider.SetCenter(box.Center() - object.GetTransform().Position());
    collider.SetSize(box.Size());
    return collider;
}

engine::BoxCollider& AddTrigger(engine::SceneObject& object, const engine::Bounds& box, std::string_view layer) {
    engine::BoxCollider& collider = AddBox(object, box, layer);
    collider.SetTrigger(true);
    return collider;
}

kit::Node AddSign(engine::SceneObject& object, engine::Vector2 size) {
    constexpr float kUnitsPerMetre = 100;
    const auto canvas = kit::WorldCanvas(object, "Canvas", size, kUnitsPerMetre);
    canvas->GetTransform().SetEulerAngles(plan::kYardView.Angles());
    return kit::Group(canvas, "Sign");
}

kit::Node AddBadge(kit::Node parent, std::string_view icon, float size) {
    const auto disc = kit::Picture(parent, "Badge", shapes::Circle()).Size(size, size);
    kit::Icon(disc, icon, size * 0.66f);
    return disc;
}

}  // namespace content
