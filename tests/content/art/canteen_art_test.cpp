#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "content/art/character/character_controller.h"
#include "content/art/character/character_rig.h"
#include "content/art/character/look.h"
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
    /// The most triangles that it may have: food is made, carried and piled by the dozen.
    int budget = 0;
};

MeshPtr Model(void (*model)(MeshBuilder&), const char* name) {
    MeshBuilder builder;
    builder.Group([&] { model(builder); }).Grounded();
    return builder.Build(name);
}

const std::vector<Piece>& Foods() {
    static const std::vector<Piece> pieces{
        {"Soup", [] { return Model(models::Soup, "Soup"); }, 120},
        {"HotDog", [] { return Model(models::HotDog, "HotDog"); }, 160},
        {"Apple", [] { return Model(models::Apple, "Apple"); }, 110},
        {"Sandwich", [] { return Model(models::Sandwich, "Sandwich"); }, 60},
        {"TrayPlate", [] { return Model(models::TrayPlate, "TrayPlate"); }, 150},
        {"GoldTrayPlate", [] { return Model(models::GoldTrayPlate, "GoldTrayPlate"); }, 220},
        {"DirtyPlate", [] { return Model(models::DirtyPlate, "DirtyPlate"); }, 150},
        {"FullTray",
         [] {
             MeshBuilder tray;
             tray.Group([&] { models::TrayPlate(tray); }).Grounded();
             using Food = std::pair<void (*)(MeshBuilder&), Vector3>;
             for (const auto& [model, at] :
                  {Food{models::Soup, models::kTraySoup}, Food{models::HotDog, models::kTrayHotDog},
                   Food{models::Apple, models::kTrayApple}, Food{models::Sandwich, models::kTraySandwich}}) {
                 tray.Group([&] { model(tray); }).Grounded().Scale(models::kTrayFoodScale).At(at);
             }
             return tray.Build("FullTray");
         },
         600},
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
    void Shoot(const std::string& name) {
        const engine::Texture picture = window.GetGraphics().Capture();
        if (const char* folder = std::getenv("SHOTS")) picture.SavePng(fmt::format("{}/canteen_{}.png", folder, name));
    }

    float Shoot(const std::string& name, const MeshPtr& mesh) {
        Frame(mesh->bounds);
        Step();
        const engine::Texture empty = window.GetGraphics().Capture();
        SceneObject& shown = SceneObject::Create(name);
        shown.AddComponent<engine::MeshRenderer>().mesh = mesh;
        Step();
        const engine::Texture picture = window.GetGraphics().Capture();
        Shoot(name);
        engine::Destroy(shown);
        Step();

        int changed = 0;
        for (int i = 0; i < static_cast<int>(picture.Pixels().size()); ++i) {
            const engine::Color32 a = picture.Pixels()[i], b = empty.Pixels()[i];
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
        }
        return static_cast<float>(changed) / static_cast<float>(picture.Pixels().size());
    }

    engine::Window window{{.width = 480, .height = 480, .offscreen = true}};
    SceneObject& ground = SceneObject::Create("Floor");
    engine::Camera& camera = SceneObject::Create("Camera").AddComponent<engine::Camera>();
};

TEST(CanteenPropsTest, EachStaysWithinItsTriangleBudget) {
    for (const Piece& food : Foods()) EXPECT_LE(food.make()->TriangleCount(), food.budget) << food.name;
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

/// People at a desk for four: a diner eating on each bench, and one who wipes the table.
class CanteenPosesTest : public CanteenArtTest {
protected:
    CanteenPosesTest() {
        desk.AddComponent<engine::MeshRenderer>().mesh = props::MessDesk(4);
        for (int seat = 0; seat < 3; ++seat) {
            const props::SeatPlace place = props::DeskSeat(4, seat);
            SceneObject& diner = SceneObject::Create("Diner");
            diner.GetTransform().SetPosition(place.sitPoint);
            diner.GetTransform().SetEulerAngles({0, place.yaw, 0});
            diners.push_back(AddCharacter(diner, InmateLook(seat)));
        }
        SceneObject& cleaner = SceneObject::Create("Cleaner");
        cleaner.GetTransform().SetPosition({0.48f, 0, -0.95f});
        wiper = AddCharacter(cleaner, PlayerLook());
    }

    SceneObject& desk = SceneObject::Create("Desk");
    std::vector<CharacterRig> diners;
    CharacterRig wiper;
};

TEST_F(CanteenPosesTest, DinersSitOnTheBenchToEatAndStandUpAfter) {
    for (const CharacterRig& diner : diners) diner.animator->SetLayerWeight(kEatingLayer, 1);
    wiper.animator->SetBool("IsCleaningTable", true);
    const CharacterRig& diner = diners.front();
    const engine::Vector3 seat = diner.animator->GetTransform().Position();

    // The spoon goes from the tray up to the chin, where the head sits on the neck, and back again.
    float lowest = 10, aboveNeck = -1;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        const float hand = diner.rightHand->Position().y;
        lowest = std::min(lowest, hand);
        aboveNeck = std::max(aboveNeck, hand - diner[Bone::Head].Position().y);
        const engine::Vector3 hips = diner[Bone::Hips].Position();
        ASSERT_NEAR(hips.y, props::kBenchHeight + 0.1f, 0.05f) << "sits on the bench";
        ASSERT_LT(engine::Distance(engine::Vector2(hips.x, hips.z), engine::Vector2(seat.x, seat.z)), 0.15f);
        ASSERT_GT(hand, props::kTableHeight) << "never through the table";
    }
    EXPECT_LT(lowest, props::kTableHeight + 0.1f) << "down to the tray";
    EXPECT_GT(aboveNeck, 0) << "up to the mouth";
    Frame({{-1.4f, 0, -1.4f}, {1.4f, 1.6f, 1.4f}}, 40);
    Shoot("Eating");
    diner.animator->SetLayerWeight(kEatingLayer, 0);
    Step();
    EXPECT_GT(diner[Bone::Hips].Position().y, props::kBenchHeight + 0.15f) << "stands again";
}

TEST_F(CanteenPosesTest, AWiperCirclesAHandOverTheTable) {
    wiper.animator->SetBool("IsCleaningTable", true);
    RunFor(0.3f);
    engine::Bounds swept{wiper.rightHand->Position(), wiper.rightHand->Position()};
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        swept.Enclose(wiper.rightHand->Position());
    }
    EXPECT_GT(swept.Size().x, 0.15f);
    EXPECT_GT(swept.Size().z, 0.08f);
    EXPECT_EQ(wiper.animator->StateName(), "Wipe");
}

}  // namespace
}  // namespace content
