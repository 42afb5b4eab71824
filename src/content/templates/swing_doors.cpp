/*
 * Hangs two leaves on a doorway and opens them through a trigger. The Animator and DoorOpener sit
 * on the parent object, and the "Open" flag moves the Animator between its two poses. The clips
 * find the leaves by child name, so "Right" and "Left" must match in both places.
 */
#include "content/templates/swing_doors.h"

#include "content/art/props/cell_props.h"
#include "content/layers.h"
#include "content/scenes/dig/placing.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "prison/doors/door_opener.h"

namespace content {
namespace {

using engine::Vector3;

constexpr float kSwingSeconds = 0.3f;
/// Where the player opens them from.
constexpr Vector3 kApproach{3, 2, 3.6f};

// Both leaves use one mesh, so the left is turned half round: a yaw of 30 puts the right at 30 and
// the left at 150.
engine::ClipPtr Pose(std::string name, float yaw) {
    return engine::AnimationClip(std::move(name), 1)
        .Turn("Right", {{0, Vector3(0, yaw, 0)}})
        .Turn("Left", {{0, Vector3(0, 180 - yaw, 0)}})
        .Share();
}

engine::ControllerPtr Swing() {
    const auto controller = engine::AnimatorController::Create();
    controller->AddBool("Open");
    controller->AddTrigger("Type1");
    controller->Base().Add(Pose("Shut", 0)).To("Wide", {engine::when::Is("Open")}, kSwingSeconds);
    controller->Base().Add(Pose("Wide", props::kDoorwayOpenYaw)).To("Shut", {engine::when::Not("Open")}, kSwingSeconds);
    return controller;
}

}  // namespace

void AddSwingDoors(engine::SceneObject& object, engine::Color color) {
    const engine::MeshPtr leaf = props::DoorwayLeaf(color);
    object.AddChild("Right", props::kDoorwayHinge).AddComponent<engine::MeshRenderer>().mesh = leaf;
    object.AddChild("Left", props::kDoorwayHinge * Vector3(-1, 1, 1)).AddComponent<engine::MeshRenderer>().mesh = leaf;
    object.AddComponent<engine::Animator>(Swing());
    object.AddComponent<game::DoorOpener>();

    // Half the height and depth, so that the box starts at the floor and the frame: z runs from 0
    // to 3.6.
    const Vector3 middle = object.GetTransform().Position() + Vector3(0, kApproach.y / 2, kApproach.z / 2);
    AddTrigger(object, engine::Bounds::Around(middle, kApproach), layers::kPlayerTrigger);
}

}  // namespace content
