// The quarry's floor, rock walls, timbering, lamps and rails, and the rock that it is cut into.

#include <cmath>
#include <random>

#include "content/art/palette.h"
#include "content/art/props/cell_props.h"
#include "content/art/props/mine_props.h"
#include "content/art/props/quest_mine_props.h"
#include "content/art/props/yard_props.h"
#include "content/layers.h"
#include "content/scenes/prison/building_site.h"
#include "content/scenes/quest_mine/quest_mine.h"
#include "content/scenes/quest_mine/quest_mine_plan.h"
#include "content/scenes/room_shell.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "foundation/managers/light_manager.h"

namespace content {
namespace {

using namespace quest_mine_plan;
using namespace palette;
using engine::Bounds;
using engine::SceneObject;

constexpr float kWallHeight = 3.2f;
/// Further than any camera sees.
using room_shell::kFar;
/// The tunnel in the right wall, down which the rails go.
constexpr float kTunnelWidth = 2.4f;
/// How far a lamp's light carries on the floor and the walls.
constexpr float kLampReach = 3.6f;

constexpr Color kEarth = Color::Hex(0x8E7257);
constexpr Color kRockFace = Color::Hex(0x7A6A5C);
constexpr Color kRockDark = Color::Hex(0x3E342F);
constexpr Color kLampGlow = Color::Hex(0xB07A2C);
/// The cave's own light: a warm glow from the lamps, and little else.
constexpr Color kCaveLight = Color::Hex(0xE8B878);
constexpr engine::SkyColors kCaveSky{Color::Hex(0x1C1612), Color::Hex(0x2A211B), Color::Hex(0x140F0C),
                                     Color::Hex(0x6F6459), Color::Hex(0x4D4038)};

/// A room's shell with what glows besides: the lamps' light is merged into a mesh of its own.
struct Cave : room_shell::Shell {
    using Shell::Shell;
    MeshBuilder glow;
    std::mt19937 random{7};

    float Random(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); }
    int Seed() { return static_cast<int>(random() % 1000); }
};

/// How much a lamp lights a place: 1 far from every lamp, and up to about twice as bright under one.
float LampLight(Vector3 place) {
    float light = 0;
    for (const Vector3& lamp : kLamps) {
        const Vector3 offset = place - Vector3(lamp.x, 0, lamp.z);
        light += std::exp(-engine::Dot(offset, offset) / (kLampReach * kLampReach));
    }
    return 1 + std::min(light, 1.2f);
}

Color Lit(Color color, Vector3 place) {
    const float light = LampLight(place);
    return engine::Lerp(color.Shaded(0.62f * light), kLamp, 0.12f * (light - 1));
}

void AddFloor(Cave& cave) {
    constexpr float kCell = 0.9f;
    const int columns = engine::CeilToInt(2 * kHalfWidth / kCell), rows = engine::CeilToInt((kFrontZ - kBackZ) / kCell);
    const Vector2 size{2 * kHalfWidth / static_cast<float>(columns), (kFrontZ - kBackZ) / static_cast<float>(rows)};
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vector3 middle(-kHalfWidth + (static_cast<float>(column) + 0.5f) * size.x, 0,
                                 kBackZ + (static_cast<float>(row) + 0.5f) * size.y);
            const Color dirt = kEarth.Shaded(cave.Random(0.9f, 1.06f));
            cave.ground.Rectangle(size.x, size.y, Lit(dirt, middle)).Turn(-90).At(middle);
        }
    }
    // Loose stones about the floor, away from the rails and the rocks.
    for (int i = 0; i < 14; ++i) {
        const Vector3 at(cave.Random(-kHalfWidth + 0.6f, kHalfWidth - 0.6f), 0,
                         cave.Random(kBackZ + 1, kFrontZ - 0.6f));
        const bool isClear = std::abs(at.z - kRailZ) > 1.2f && std::ranges::none_of(kRocks, [&](const RockPlace& rock) {
                                 return engine::Distance(rock.position, at) < 1.8f;
                             });
        if (isClear) cave.ground.Add(*props::Pebbles(i)).Turn(0, cave.Random(0, 360)).At(at);
    }
}

/// A boulder of the walls, lit by whatever lamp is near.
void AddBoulder(Cave& cave, Vector3 at, float radius, float shade = 1) {
    const Color color = Lit(kRockFace.Shaded(shade * cave.Random(0.85f, 1.1f)), at);
    cave.solids.Sphere(radius, color, 7)
        .Roughen(radius * 0.22f, cave.Seed())
        .Scale(cave.Random(1.0f, 1.3f), cave.Random(0.75f, 1.0f), cave.Random(0.8f, 1.0f))
        .Gradient(kRockDark)
        .At(at);
}

/// The rock that the quarry is cut into, dark beyond the lamps' reach, and heaped up over the rim of the walls.
void AddRockMass(Cave& cave) {
    const auto top = [&](const Bounds& box) {
        cave.solids.Box(box.Size(), kRockDark).Gradient(kRockDark.Shaded(0.6f)).At(box.Center());
    };
    top({{-kFar, 0, -kFar}, {kFar, kWallHeight, kBackZ - 1.2f}});
    top({{kHalfWidth + 1.2f, 0, kBackZ - 1.2f}, {kFar, kWallHeight, kFrontZ}});
    top({{-kFar, 0, kBackZ - 1.2f}, {-kHalfWidth - 1.2f, kWallHeight, kFrontZ}});
    const auto heap = [&](Vector3 at, float size) {
        cave.solids.Dome(size, kRockDark.Shaded(cave.Random(0.7f, 1.0f)), 6)
            .Roughen(size * 0.3f, cave.Seed())
            .Scale(1.3f, cave.Random(0.35f, 0.6f), 1.1f)
            .At(at.x, kWallHeight - 0.05f, at.z);
    };
    // Along the rim, where the walls' boulders end.
    for (float x = -kHalfWidth - 1; x <= kHalfWidth + 1; x += 1.1f)
        heap({x, 0, kBackZ - 1.4f}, cave.Random(0.6f, 0.9f));
    for (float z = kBackZ; z <= kFrontZ; z += 1.1f) {
        for (const float side : {-1.0f, 1.0f}) heap({side * (kHalfWidth + 1.4f), 0, z}, cave.Random(0.6f, 0.9f));
    }
    for (int i = 0; i < 40; ++i) {
        const float x = cave.Random(-kFar / 2, kFar / 2), z = cave.Random(-kFar / 2, kFrontZ);
        if (std::abs(x) < kHalfWidth + 2 && z > kBackZ - 2) continue;
        heap({x, 0, z}, cave.Random(0.6f, 1.4f));
    }
}

void AddWalls(Cave& cave) {
    cave.Put(props::CaveWall(2 * kHalfWidth + 2.4f, kWallHeight, 1), {0, 0, kBackZ});
    cave.Bar({{-kFar, 0, kBackZ - 1}, {kFar, 3, kBackZ}});
    // The left wall is whole; the rails leave through a tunnel in the right one.
    const float sideLength = kFrontZ - kBackZ;
    cave.Put(props::CaveWall(sideLength + 0.6f, kWallHeight, 2), {kHalfWidth, 0, (kBackZ + kFrontZ) / 2}, -90);
    const float backPart = kRailZ - kTunnelWidth / 2 - kBackZ, frontPart = kFrontZ - kRailZ - kTunnelWidth / 2;
    cave.Put(props::CaveWall(backPart + 0.6f, kWallHeight, 3), {-kHalfWidth, 0, kBackZ + backPart / 2}, 90);
    cave.Put(props::CaveWall(frontPart + 0.6f, kWallHeight, 4), {-kHalfWidth, 0, kFrontZ - frontPart / 2}, 90);
    cave.Bar({{kHalfWidth, 0, kBackZ}, {kFar, 3, kFrontZ}});
    cave.Bar({{-kFar, 0, kBackZ}, {-kHalfWidth, 3, kFrontZ}});
    // The tunnel's dark mouth, timbered.
    cave.solids.Box({3, 2.4f, kTunnelWidth + 0.4f}, kInk).At(-kHalfWidth - 1.6f, 1.2f, kRailZ);
    cave.Put(props::PitProp(kTunnelWidth - 0.2f, 2.4f), {-kHalfWidth - 0.1f, 0, kRailZ}, 90);

    // A low bank of rubble nearest the camera, so that it hides nobody.
    for (float x = -kHalfWidth - 0.6f; x <= kHalfWidth + 0.6f; x += 0.75f) {
        const Vector3 at(x, 0.1f, kFrontZ + cave.Random(0.15f, 0.45f));
        AddBoulder(cave, at, cave.Random(0.4f, 0.55f), 0.8f);
    }
    cave.Block({{-kFar, -0.02f, kFrontZ + 0.4f}, {kFar, 0.4f, kFar}}, kRockDark.Shaded(0.7f));
    cave.Bar({{-kHalfWidth, 0, kFrontZ}, {kHalfWidth, 1, kFrontZ + 1}});
}

/// Timber frames against the walls, holding up the rock, and a string of bulbs between those at the back.
void AddTimbering(Cave& cave) {
    constexpr float kHeight = kWallHeight - 0.3f;
    for (const float x : {-1.2f, 2.4f}) cave.Put(props::PitProp(1.6f, kHeight), {x, 0, kBackZ + 0.35f});
    for (const float z : {-6.6f, -3.0f, 0.3f}) {
        cave.Put(props::PitProp(1.6f, kHeight), {kHalfWidth - 0.25f, 0, z}, 90).MirrorX();
    }
    // Bulbs strung along the back, from frame to frame.
    constexpr float kFrom = -2.2f, kTo = 5.2f, kSag = 0.45f;
    const Vector3 middle((kFrom + kTo) / 2, kHeight - 0.1f, kBackZ + 0.45f);
    cave.solids.Add(*props::LampString(kTo - kFrom, kSag)).At(middle);
    for (const Vector3& bulb : props::LampStringBulbs(kTo - kFrom, kSag)) {
        cave.glow.Add(*props::LightPool(0.32f, kLampGlow)).Turn(90).At(middle + bulb + Vector3(0, 0, 0.08f));
    }
}

/// A post whose lantern hangs into the cave, the lantern's glow in the air and its pool on the floor.
void AddLamp(Cave& cave, Vector3 at) {
    // The arm reaches along +X: away from the wall that the post stands by.
    const float yaw = at.x > kHalfWidth - 1 ? 180.0f : at.x < 1 - kHalfWidth ? 0.0f : -90.0f;
    cave.Put(props::MineLampPost(), at, yaw);
    const Vector3 lantern = at + engine::Euler(0, yaw, 0) * props::kMineLampLight;
    cave.glow.Add(*props::LightPool(0.8f, kLampGlow)).Turn(90).At(lantern + Vector3(0, -0.1f, 0.2f));
    cave.glow.Add(*props::LightPool(kLampReach * 0.8f, kLampGlow.Shaded(0.55f))).At(lantern.x, 0.02f, lantern.z);
}

/// The rails run from a buffer by the left wall into the tunnel on the right.
void AddRails(Cave& cave) {
    constexpr float kBuffer = kHalfWidth - 0.8f, kEnd = -kHalfWidth - 3;
    cave.ground.Add(*props::MineRails(kBuffer - kEnd)).At((kBuffer + kEnd) / 2, 0, kRailZ);
}

void AddExit(Cave& cave, SceneObject& root) { room_shell::AddExitDoor(cave, root, kExitDoor, kWoodDark, kRust); }

void AddNavigation(SceneObject& root, QuestMineLevel& mine) {
    AddBoxCollider(root.AddChild("Floor"), {{-kHalfWidth, -1, kBackZ}, {kHalfWidth, 0, kFrontZ}});
    mine.scene.Add("Navigation").AddComponent<engine::NavSurface>().layers = layers::WalkableGeometry();
}

/// The lamps' warm light, and a dark rock sky over everything they do not reach.
void LightTheCave(QuestMineLevel& mine) {
    game::LightManager& lights = mine.lights;
    lights.light->GetTransform().SetEulerAngles(plan::kSunAngles);
    lights.light->color = lights.dayLight = kCaveLight;
    lights.light->intensity = 0.95f;
    lights.skybox = engine::MakeSkyMaterial(kCaveSky, kCaveSky);
}

}  // namespace

void AddQuestMineCave(QuestMineLevel& mine) {
    SceneObject& root = mine.scene.Add("Cave");
    Cave cave{root};
    AddFloor(cave);
    AddRails(cave);
    AddWalls(cave);
    AddRockMass(cave);
    AddTimbering(cave);
    for (const Vector3& lamp : kLamps) AddLamp(cave, lamp);
    AddExit(cave, root);
    AddNavigation(root, mine);

    auto& ground = root.AddChild("Ground").AddComponent<engine::MeshRenderer>();
    ground.mesh = cave.ground.Build("QuarryFloor");
    ground.castShadows = false;
    root.AddChild("Walls").AddComponent<engine::MeshRenderer>().mesh = cave.solids.Build("QuarryWalls");
    auto& glow = root.AddChild("LampGlow").AddComponent<engine::MeshRenderer>();
    glow.mesh = cave.glow.Build("QuarryLampGlow");
    engine::MaterialPtr additive = engine::MakeUnlitMaterial();
    additive->blend = engine::Blend::Additive;
    glow.SetMaterial(additive);
    glow.castShadows = glow.receiveShadows = false;
    LightTheCave(mine);
}

}  // namespace content
