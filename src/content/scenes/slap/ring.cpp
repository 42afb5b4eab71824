// The yard around the slap stage: the ground, the stands full of cheering inmates, the fence and the lights.

#include <cmath>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/props/nature_props.h"
#include "content/art/props/quest_mine_props.h"
#include "content/art/props/slap_props.h"
#include "content/art/props/yard_props.h"
#include "content/characters/appearances.h"
#include "content/layers.h"
#include "content/scenes/prison/building_site.h"
#include "content/scenes/slap/slap.h"
#include "content/scenes/slap/slap_plan.h"
#include "content/scenes/slap/tuning.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "minigames/slap/slap_fan.h"

namespace content {
namespace {

using namespace slap_plan;
using namespace palette;
using engine::Bounds;
using engine::SceneObject;

// Half the side of the yard; the grass and the collider under it both reach from -30 to 30.
constexpr float kFar = 30;

/// On the ring of the stands, where 0 degrees is straight behind the stage.
Vector3 Behind(float radius, float degrees, float height) {
    // Zero degrees gives (0, height, -radius). At 90 degrees the point is at -X, which is the
    // right of the screen.
    const float radians = degrees * engine::kDegreesToRadians;
    return {-radius * std::sin(radians), height, -radius * std::cos(radians)};
}

// Adds only something to look at; whatever must stop a falling body gets a box collider of its
// own.
void Show(SceneObject& parent, std::string name, const engine::MeshPtr& mesh, Vector3 at, float yaw = 0,
          bool shadows = true) {
    SceneObject& object = parent.AddChild(std::move(name), at, {0, yaw, 0});
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.castShadows = shadows;
}

// The sheets are stacked a few thousandths apart, from grass at -0.01 to sand at 0.004, so that
// they do not flicker through one another. The sand lies above the path and hides its inner end,
// which starts at z = 2, out to the sand's radius of 3.3.
void AddGround(SceneObject& root) {
    MeshBuilder ground;
    ground.Rectangle(2 * kFar, 2 * kFar, kGrass).Turn(-90).At(0, -0.01f, 0);
    ground.Rectangle(16, 14, kConcrete).Turn(-90).At(0, 0, -1);
    // The stage's shadow-free rim of worn sand, and paths to the gate.
    ground.Disc(kStandsRadius - 0.2f, kSand, 24).Turn(-90).At(0, 0.004f, 0);
    ground.Rectangle(1.6f, 6, kConcreteDark).Turn(-90).At(0, 0.003f, 5);
    Show(root, "Ground", ground.Build("SlapGround"), engine::kZero, 0, false);

    SceneObject& colliders = root.AddChild("Colliders");
    // The top of the box is at height 0, level with the concrete, and its depth of 1 gives falling
    // bodies something solid to meet.
    AddBoxCollider(colliders.AddChild("Yard"), {{-kFar, -1, -kFar}, {kFar, 0, kFar}});
    // Square enough for a fighter who falls to land on; the rim is hidden under the crowd's feet anyway.
    const float half = props::kSlapStageRadius * 0.85f;
    AddBoxCollider(colliders.AddChild("Stage"), {{-half, 0, -half}, {half, kFloor, half}});
}

void AddStage(SceneObject& root) {
    Show(root, "Stage", props::SlapStage(), engine::kZero);
    Show(root, "Table", props::SlapTable(), {0, kFloor, 0});
    // Covers only the slab of the table, 0.1 thick, and not its legs. The bottle rests on it, so
    // its top has to keep to the height of the table's mesh.
    AddBoxCollider(root.AddChild("TableTop"), {{-0.17f, kFloor + 0.85f, -0.55f}, {0.17f, kFloor + 0.95f, 0.55f}});
}

// Uses the same radius and row count as AddFans, so the steps stay under the crowd when the plan
// changes.
void AddStands(SceneObject& root) {
    Show(root, "Stands", props::SlapStands(kStandsRadius, kStandsDegrees, kStandsRows), engine::kZero, 180);
}

// Inmates are listed twice to weight the crowd: they fill two of three entries, or two of four
// once guards are added.
game::AppearanceAttributeHandler& Crowd(SceneObject& object, bool withGuards) {
    auto& handler = object.AddComponent<game::AppearanceAttributeHandler>();
    handler.attributeGroups = {appearances::Inmates(), appearances::Inmates(), appearances::Visitors()};
    if (withGuards) handler.attributeGroups.emplace_back(appearances::Guards());
    return handler;
}

void AddFans(SceneObject& root) {
    SceneObject& crowd = root.AddChild("Fans");
    const std::vector<game::SlapData::Clip> clips = FanClips();
    // 220 - 40 = 180, which leaves 20 degrees of the stands empty at either end.
    const float spread = kStandsDegrees - 40;
    for (int row = 0; row < kStandsRows; ++row) {
        // The front row is the shortest arc, so it holds 5 fans where the others hold 6.
        const int count = kFansPerRow - (row == 0 ? 1 : 0);
        for (int i = 0; i < count; ++i) {
            // Every other row sits half a place along, so that nobody hides behind the one in front.
            const float share = (static_cast<float>(i) + (row % 2 == 0 ? 0.5f : 0.0f)) / static_cast<float>(count);
            const float degrees = -spread / 2 + spread * share + (row % 2 == 0 ? 0 : spread / (2.0f * count));
            const float radius = kStandsRadius + (static_cast<float>(row) + 0.6f) * props::kStandsDepth;
            // Row 0 already stands one rise up, on top of the first step, hence row + 1.
            const Vector3 at = Behind(radius, degrees, static_cast<float>(row + 1) * props::kStandsRise + 0.06f);
            // The direction from the fan back to the origin, so everyone faces the stage. Straight
            // behind it this gives 0, which looks along +Z.
            const float yaw = std::atan2(-at.x, -at.z) * engine::kRadiansToDegrees;
            SceneObject& object = crowd.AddChild("Fan", at, {0, yaw, 0});
            auto& fan = object.AddComponent<game::SlapFan>();
            fan.clips = clips;
            // The limit is 90 - 20 = 70 degrees, which only the fan at each end of a row passes,
            // so guards can turn up just at the edges.
            fan.appearanceAttributeHandler = Crowd(object, std::abs(degrees) > spread / 2 - 20);
        }
    }
}

void AddFence(SceneObject& root) {
    MeshBuilder solids;
    const engine::MeshPtr fence = props::Fence(4);
    // Seven panels of 4, starting at -14, -10 and so on up to 10.
    for (float x = -14; x < 14; x += 4) solids.Add(*fence).At(x, 0, kFenceZ);
    solids.Add(*props::Watchtower(kWall, kWallTrim)).At(-7.5f, 0, kFenceZ - 1.2f);
    for (const float x : {-10.5f, 9.0f, 12.0f}) solids.Add(*props::LeafyTree(kLeaf, 1)).At(x, 0, kFenceZ - 3);
    solids.Add(*props::SlapSign()).At(3.2f, 0, -6.8f);
    // Fence, tower, trees and sign are joined into one mesh, so they share a single renderer and
    // its shadow setting.
    Show(root, "Fence", solids.Build("SlapFence"), engine::kZero);

    for (const auto& [x, color] : {std::pair{-4.6f, kRed}, std::pair{4.0f, kBlue}}) {
        Show(root, "Banner", props::Banner(color), {x, 0, -4.2f});
    }
}

void AddLights(SceneObject& root) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 foot(side * 4.6f, 0, 1.2f);
        // Turns the post towards the middle of the stage: the one at x = 4.6 gets about -105
        // degrees, the other about 105. The beam is a child of the post and inherits that turn,
        // adding only its tilt.
        const float yaw = std::atan2(-foot.x, -foot.z) * engine::kRadiansToDegrees;
        SceneObject& post = root.AddChild("Floodlight", foot, {0, yaw, 0});
        post.AddComponent<engine::MeshRenderer>().mesh = props::Floodlight();
        auto& beam = post.AddChild("Beam", props::kFloodlightHead, {40, 0, 0}).AddComponent<engine::Light>();
        beam.kind = engine::Light::Kind::Spot;
        beam.color = kLamp;
        beam.intensity = 3;
        beam.spotAngle = 50;
        beam.range = 12;
        beam.castShadows = false;
    }

    // A string of bulbs over the stage, from stand to stand.
    MeshBuilder bulbs;
    constexpr float kLength = 8, kSag = 0.5f;
    bulbs.Add(*props::LampString(kLength, kSag)).At(0, 3.9f, -1.2f);
    // Kept apart from the other meshes because shadows are switched off for a whole renderer.
    Show(root, "Bulbs", bulbs.Build("SlapBulbs"), engine::kZero, 0, false);
}

}  // namespace

// The ring is built once per level, under a root of its own, so rebuilding the arena for a new
// match leaves it alone.
void AddSlapRing(SlapLevel& slap) {
    SceneObject& root = slap.scene.Add("Ring");
    AddGround(root);
    AddStage(root);
    AddStands(root);
    AddFans(root);
    AddFence(root);
    AddLights(root);
}

}  // namespace content
