// The training yard's grounds: the deck that everybody walks on, the grass and the fence around it, the dressing and
// the sun.

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/props/nature_props.h"
#include "content/art/props/yard_props.h"
#include "content/layers.h"
#include "content/scenes/prison/building_site.h"
#include "content/scenes/training_yard/training_yard.h"
#include "content/scenes/training_yard/training_yard_plan.h"
#include "engine/navigation/nav_surface.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/managers/light_manager.h"

namespace content {
namespace {

using namespace training_yard_plan;
using namespace palette;
using engine::SceneObject;

constexpr float kFar = 34;
constexpr float kFenceZ = kBackZ - 2.6f;
constexpr float kStepDepth = 0.5f;
constexpr int kSteps = 2;
constexpr float kStepsWidth = 2.6f;
/// A warm noon: bright enough that the deck's planks read, with shadows short and crisp.
constexpr engine::Vector3 kSunAngles{58, 200, 0};
constexpr engine::Color kSunlight = Color::Hex(0xFFF4DC);
constexpr Color kDeck = Color::Hex(0xD7A56B);
constexpr Color kDeckLine = Color::Hex(0xB98550);
constexpr Color kMatBlue = Color::Hex(0x3F6FB8);

void Show(SceneObject& parent, std::string name, const engine::MeshPtr& mesh, bool shadows = true) {
    auto& renderer = parent.AddChild(std::move(name)).AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.castShadows = shadows;
}

/// The grass, the path to the gate and the rubber under the stations, none of which casts a shadow.
void AddGround(SceneObject& root) {
    MeshBuilder ground;
    ground.Rectangle(2 * kFar, 2 * kFar, kGrass).Turn(-90).At(0, -0.01f, 0);
    ground.Rectangle(kStepsWidth + 0.6f, kFar, kConcrete).Turn(-90).At(kExit.x, 0, kFrontZ + kFar / 2);
    ground.Rectangle(2 * kHalfWidth + 3, 2.2f, kConcreteDark).Turn(-90).At(0, 0.002f, kFenceZ + 1.3f);
    // The deck's planks, across the screen, with a seam every plank.
    const float depth = kFrontZ - kBackZ;
    ground.Rectangle(2 * kHalfWidth, depth, kDeck).Turn(-90).At(0, kDeckHeight, (kBackZ + kFrontZ) / 2);
    constexpr float kPlank = 0.6f;
    for (float z = kBackZ + kPlank; z < kFrontZ - 0.1f; z += kPlank) {
        ground.Rectangle(2 * kHalfWidth, 0.04f, kDeckLine).Turn(-90).At(0, kDeckHeight + 0.002f, z);
    }
    // A strip of blue rubber under the row of stations.
    ground.Rectangle(2 * kHalfWidth - 0.6f, 3.2f, kMatBlue).Turn(-90).At(0, kDeckHeight + 0.004f, kRow.z + 0.1f);
    ground.Rectangle(2 * kHalfWidth - 0.6f, 0.08f, kYellow).Turn(-90).At(0, kDeckHeight + 0.006f, kRow.z + 1.7f);
    Show(root, "Ground", ground.Build("TrainingGround"), false);
}

/// The deck's sides, its rails, and the steps down to the path.
void AddDeck(MeshBuilder& solids) {
    const float depth = kFrontZ - kBackZ, middle = (kBackZ + kFrontZ) / 2;
    solids.Box({2 * kHalfWidth, kDeckHeight, depth}, kWoodDark).At(0, kDeckHeight / 2 - 0.001f, middle);
    // Posts and a rail on three sides; the front has a low one, with a gap for the steps.
    for (float x = -kHalfWidth; x <= kHalfWidth + 0.01f; x += 2 * kHalfWidth / 6) {
        solids.Box({0.12f, 0.9f, 0.12f}, kWoodDark).At(x, kDeckHeight + 0.45f, kBackZ + 0.06f);
    }
    solids.Box({2 * kHalfWidth, 0.1f, 0.14f}, kWood).At(0, kDeckHeight + 0.9f, kBackZ + 0.06f);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kHalfWidth - 0.06f);
        for (float z = kBackZ; z <= kFrontZ + 0.01f; z += depth / 4) {
            solids.Box({0.12f, 0.9f, 0.12f}, kWoodDark).At(x, kDeckHeight + 0.45f, z);
        }
        solids.Box({0.14f, 0.1f, depth}, kWood).At(x, kDeckHeight + 0.9f, middle);
    }
    const float gapLeft = kExit.x + kStepsWidth / 2, gapRight = kExit.x - kStepsWidth / 2;
    const auto frontRail = [&](float from, float to) {
        if (to - from < 0.2f) return;
        solids.Box({to - from, 0.08f, 0.1f}, kWood).At((from + to) / 2, kDeckHeight + 0.35f, kFrontZ - 0.05f);
        solids.Box({0.1f, 0.4f, 0.1f}, kWoodDark).At(from + 0.05f, kDeckHeight + 0.2f, kFrontZ - 0.05f);
        solids.Box({0.1f, 0.4f, 0.1f}, kWoodDark).At(to - 0.05f, kDeckHeight + 0.2f, kFrontZ - 0.05f);
    };
    frontRail(-kHalfWidth, gapRight);
    frontRail(gapLeft, kHalfWidth);
    for (int step = 0; step < kSteps; ++step) {
        const float height = kDeckHeight * static_cast<float>(kSteps - step) / (kSteps + 1);
        solids.Box({kStepsWidth, height, kStepDepth}, kWood)
            .At(kExit.x, height / 2, kFrontZ + kStepDepth * (static_cast<float>(step) + 0.5f));
    }
}

/// The fence behind the deck, with a watchtower, trees beyond, and a bench and a lamp on the grass.
void AddSurroundings(MeshBuilder& solids) {
    const engine::MeshPtr fence = props::Fence(4);
    for (float x = -14; x < 14; x += 4) solids.Add(*fence).At(x, 0, kFenceZ);
    solids.Add(*props::Watchtower(kWall, kWallTrim)).At(-kHalfWidth - 1.6f, 0, kFenceZ - 1.4f);
    for (const auto& [x, z, seed] : {std::tuple{kHalfWidth + 2.4f, kFenceZ - 2.4f, 1},
                                     {2.0f, kFenceZ - 3.4f, 2},
                                     {-3.4f, kFenceZ - 2.8f, 3},
                                     {kHalfWidth + 2.2f, 1.5f, 4}}) {
        solids.Add(*props::LeafyTree(kLeaf, seed)).At(x, 0, z);
    }
    solids.Add(*props::Bush(kLeaf, 5)).At(-kHalfWidth - 1.2f, 0, 2.4f);
    solids.Add(*props::Bush(kLeaf.Shaded(1.1f), 6)).At(kHalfWidth + 1.0f, 0, -1.0f);
    solids.Add(*props::Bench()).Turn(0, 90).At(-kHalfWidth - 1.4f, 0, -0.8f);
    solids.Add(*props::LampPost()).At(kExit.x + kStepsWidth / 2 + 0.6f, 0, kFrontZ + 0.9f);
    // Spare plates and a water cooler by the deck's back corners.
    for (int i = 0; i < 3; ++i) {
        solids.Cylinder(0.34f - 0.05f * i, 0.07f, kIron, 14)
            .At(kHalfWidth - 0.6f, kDeckHeight + 0.04f + 0.075f * i, kBackZ + 0.6f);
    }
    solids.Box({0.4f, 0.8f, 0.4f}, kPorcelain, 0.04f).At(-kHalfWidth + 0.55f, kDeckHeight + 0.4f, kBackZ + 0.55f);
    solids.Cylinder(0.17f, 0.45f, kWater, 10).At(-kHalfWidth + 0.55f, kDeckHeight + 1.02f, kBackZ + 0.55f);
    for (const float x : {-2.0f, 2.0f}) {
        for (const float grass : {0.0f, 0.8f})
            solids.Add(*props::GrassTuft(kLeaf)).At(x * 3 + grass, 0, kFrontZ + 1.6f);
    }
}

/// The deck's top is the only floor: the navigation keeps everyone on it.
void AddNavigation(SceneObject& root, TrainingYardLevel& yard) {
    AddBoxCollider(root.AddChild("Floor"),
                   {{-kHalfWidth + 0.25f, -1, kBackZ + 0.3f}, {kHalfWidth - 0.25f, kDeckHeight, kFrontZ - 0.25f}});
    yard.scene.Add("Navigation").AddComponent<engine::NavSurface>().layers = layers::WalkableGeometry();
}

}  // namespace

void AddTrainingGrounds(TrainingYardLevel& yard) {
    SceneObject& root = yard.scene.Add("Grounds");
    AddGround(root);
    MeshBuilder solids;
    AddDeck(solids);
    AddSurroundings(solids);
    Show(root, "Solids", solids.Build("TrainingSolids"));
    AddNavigation(root, yard);

    yard.lights.light->GetTransform().SetEulerAngles(kSunAngles);
    yard.lights.light->color = kSunlight;
    yard.lights.dayLight = kSunlight;
}

}  // namespace content
