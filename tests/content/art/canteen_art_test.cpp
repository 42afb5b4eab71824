#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "content/art/character/character_controller.h"
#include "content/art/character/character_rig.h"
#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/props/canteen_props.h"
#include "content/economy/currency_models.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/window/window.h"
#include "support/world_test.h"

namespace content {
namespace {

using engine::MeshPtr;
using engine::SceneObject;
using engine::Vector3;

struct Piece {
    const char* name;
    std::function<MeshPtr()> make;
};

MeshPtr Model(void (*model)(MeshBuilder&), const char* name) {
    MeshBuilder builder;
    builder.Group([&] { model(builder); }).Grounded();
    return builder.Build(name);
}

const std::vector<Piece>& Foods() {
    static const std::vector<Piece> pieces{
        {"Soup", [] { return Model(models::Soup, "Soup"); }},
        {"HotDog", [] { return Model(models::HotDog, "HotDog"); }},
        {"Apple", [] { return Model(models::Apple, "Apple"); }},
        {"Sandwich", [] { return Model(models::Sandwich, "Sandwich"); }},
        {"TrayPlate", [] { return Model(models::TrayPlate, "TrayPlate"); }},
        {"GoldTrayPlate", [] { return Model(models::GoldTrayPlate, "GoldTrayPlate"); }},
        {"DirtyPlate", [] { return Model(models::DirtyPlate, "DirtyPlate"); }},
    };
    return pieces;
}

/// Each with the most triangles that it may have.
struct Prop {
    const char* name;
    std::function<MeshPtr()> make;
    int budget;
};

const std::vector<Prop>& Props() {
    using namespace props;
    static const std::vector<Prop> all{
        {"ServingCounter", [] { return ServingCounter(2); }, 300},
        {"FoodCounter", [] { return FoodCounter(palette::kOrange); }, 360},
        {"TrayStack", [] { return TrayStack(); }, 450},
        {"SoupStation", [] { return SoupStation(); }, 600},
        {"SausageStation", [] { return SausageStation(); }, 600},
        {"AppleStation", [] { return AppleStation(); }, 600},
        {"SandwichStation", [] { return SandwichStation(); }, 600},
        {"SandwichBread", [] { return SandwichBread(); }, 60},
        {"SandwichFilling", [] { return SandwichFilling(); }, 60},
        {"MessDesk2", [] { return MessDesk(2); }, 300},
        {"MessDesk4", [] { return MessDesk(4); }, 300},
        {"TableDirt", [] { return TableDirt(); }, 160},
        {"Sponge", [] { return Sponge(); }, 100},
        {"ExclamationMark", [] { return ExclamationMark(); }, 80},
        {"PlateCleaner", [] { return PlateCleaner(); }, 750},
        {"TrashBin", [] { return TrashBin(); }, 450},
        {"MenuBoard", [] { return MenuBoard(); }, 500},
        {"ServingHatch", [] { return ServingHatch(2.4f); }, 300},
        {"ExtractorHood", [] { return ExtractorHood(3); }, 200},
        {"WallTiles", [] { return WallTiles(3, 1.5f); }, 300},
    };
    return all;
}

class CanteenArtTest : public support::WorldTest {
protected:
    CanteenArtTest() {
        SceneObject& sun = SceneObject::Create("Sun");
        sun.GetTransform().SetEulerAngles({52, -32, 0});
        sun.AddComponent<engine::Light>();
        MeshBuilder floor;
        floor.Rectangle(40, 40, palette::kTile).Turn(-90);
        ground.AddComponent<engine::MeshRenderer>().mesh = floor.Build("Floor");
        camera.lens.fieldOfView = 30;
        camera.showSky = false;
        camera.background = palette::kDaySky;
    }

    /// Looks down at the box from the front as the game's camera does, near enough to fill the picture.
    void Frame(const engine::Bounds& box, float pitch = 35) {
        const float reach =
            engine::Length(box.Size()) * 0.5f / std::tan(camera.lens.fieldOfView / 2 * engine::kDegreesToRadians);
        const engine::Quaternion turn = engine::Euler(pitch, 180 + 25, 0);
        camera.GetTransform().SetRotation(turn);
        camera.GetTransform().SetPosition(box.Center() - turn * engine::kForward * reach * 1.05f);
    }

    /// Draws the piece alone in the middle of the picture and, when SHOTS names a folder, keeps the picture. Answers
    /// the share of the picture that the piece changed, with its shadow.
    float Shoot(const std::string& name, const MeshPtr& mesh) {
        Frame(mesh->bounds);
        Step();
        const engine::Texture empty = window.GetGraphics().Capture();
        SceneObject& shown = SceneObject::Create(name);
        shown.AddComponent<engine::MeshRenderer>().mesh = mesh;
        Step();
        const engine::Texture picture = window.GetGraphics().Capture();
        if (const char* folder = std::getenv("SHOTS")) picture.SavePng(fmt::format("{}/canteen_{}.png", folder, name));
        engine::Destroy(shown);
        Step();

        int changed = 0;
        for (int i = 0; i < static_cast<int>(picture.Pixels().size()); ++i) {
            const engine::Color32 a = picture.Pixels()[i], b = empty.Pixels()[i];
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
        }
        return static_cast<float>(changed) / static_cast<float>(picture.Pixels().size());
    }

    engine::Window window{{.width = 360, .height = 360, .offscreen = true}};
    SceneObject& ground = SceneObject::Create("Floor");
    engine::Camera& camera = SceneObject::Create("Camera").AddComponent<engine::Camera>();
};

TEST(CanteenPropsTest, EachStaysWithinItsTriangleBudget) {
    for (const Prop& prop : Props()) {
        const MeshPtr mesh = prop.make();
        EXPECT_LE(mesh->TriangleCount(), prop.budget) << prop.name;
    }
}

// A piece that is empty, inside out or far from its origin would leave its close-up bare.
TEST_F(CanteenArtTest, EveryPieceFillsItsCloseUp) {
    std::vector<Piece> pieces = Foods();
    for (const Prop& prop : Props()) pieces.push_back({prop.name, prop.make});
    for (const Piece& piece : pieces) EXPECT_GT(Shoot(piece.name, piece.make()), 0.05f) << piece.name;
}

}  // namespace
}  // namespace content
