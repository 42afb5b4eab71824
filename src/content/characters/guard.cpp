/*
 * Makes an object a guard: a brain with a body, one event set, a wedge of sight, and the pairing
 * and purse parts. AddGuard runs the steps, and AddVision builds the wedge as a trigger that is
 * handed to the brain. One outline shapes both the trigger and the light on the ground, so the
 * player is shown the area that the trigger covers. Both meshes are built on first use and shared
 * by later guards.
 */
#include "content/characters/guard.h"

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/characters/appearances.h"
#include "content/characters/body.h"
#include "content/characters/prison_npc.h"
#include "content/flags.h"
#include "content/layers.h"
#include "content/templates/effects.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/characters/character.h"
#include "presentation/animation/animation_events_asset.h"
#include "prison/npc/guard_brain.h"
#include "prison/npc/vision_trigger.h"

namespace content {
namespace {

constexpr float kGuardSpeed = 2.0f;
constexpr float kSightRange = 3.6f;
// In degrees to each side, so the whole wedge is 56 degrees wide.
constexpr float kSightHalfAngle = 28;
constexpr float kSightHeight = 1.6f;
constexpr float kDropInterval = 1.0f;

/// What a guard sees of the ground, with him at the origin and looking along +Y.
std::vector<engine::Vector2> SightOutline() {
    constexpr int kSteps = 6;
    std::vector<engine::Vector2> outline{{0, 0}};
    for (int step = 0; step <= kSteps; ++step) {
        // Runs from +28 to -28 degrees in steps of about 9.3. Step 0 gives (1.69, 3.18), step 3
        // gives (0, 3.6) and step 6 gives (-1.69, 3.18).
        const float angle = glm::radians(kSightHalfAngle * (1 - 2.0f * static_cast<float>(step) / kSteps));
        outline.emplace_back(kSightRange * std::sin(angle), kSightRange * std::cos(angle));
    }
    return outline;
}

engine::MeshPtr SightVolume(float height) {
    MeshBuilder volume;
    // The outline has +Y ahead, so the quarter turn lays it flat and the extrusion becomes its
    // height.
    volume.Extrude(SightOutline(), height, palette::kWhite).Turn(90).Grounded();
    return volume.Build("Sight");
}

/// The pool of light that shows the player where not to step.
void AddSightLight(engine::SceneObject& vision) {
    static const engine::MeshPtr mesh = SightVolume(0.001f);
    engine::SceneObject& light = vision.AddChild("Light", {0, 0.06f, 0});
    auto& renderer = light.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.SetMaterial(engine::MakeUnlitMaterial(palette::kYellow.WithAlpha(0.2f)));
    renderer.castShadows = false;
    // The condition sits on the vision object, which this effect does not switch. The player's
    // canDropMoneyListener waits for the same two flags.
    effects::While(vision, {flags::Held("night"), flags::Held("outside")}, {effects::Activate(vision, {light})});
}

game::VisionTrigger& AddVision(engine::SceneObject& guard) {
    static const engine::MeshPtr mesh = SightVolume(kSightHeight);
    engine::SceneObject& object = guard.AddChild("Vision");
    object.SetLayer(layers::kPlayerTrigger);
    auto& volume = object.AddComponent<engine::MeshCollider>();
    volume.SetMesh(mesh);
    // A wedge under 180 degrees is convex already, so a convex hull keeps its shape.
    volume.SetConvex(true);
    volume.SetTrigger(true);
    AddSightLight(object);

    auto& vision = object.AddComponent<game::VisionTrigger>();
    vision.interval = kDropInterval;
    return vision;
}

}  // namespace

game::GuardBrain& AddGuard(engine::SceneObject& object, std::string_view eventSet) {
    auto& guard = object.AddComponent<game::GuardBrain>();
    AddCharacterBody(guard, game::CharacterType::Customer, kGuardSpeed);
    guard.appearanceAttributeGroup = appearances::Guards();
    guard.eventBehaviours = {EventSet(eventSet)};
    guard.visionTrigger = AddVision(object);
    AddPairing(guard);
    AddPurse(guard);
    return guard;
}

}  // namespace content
