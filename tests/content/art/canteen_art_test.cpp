/*
 * Holds the canteen's meshes to their triangle limits, photographs them and checks how people pose
 * around a desk for four. Two tables pair a name with a function that makes the mesh and a budget;
 * the budget test and the close-up test both walk them, so a new entry is covered by both. The
 * pose tests share a fixture with three diners and one wiper, step the world frame by frame and
 * read bone positions.
 */
#include "content/art/character/character_controller.h"
#include "content/art/character/character_rig.h"
#include "content/art/character/look.h"
#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/props/canteen_props.h"
#include "content/economy/currency_models.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "support/art_shots.h"

namespace content {
namespace {

using engine::MeshPtr;
using engine::SceneObject;
using engine::Vector3;

/// Food is made, carried and piled by the dozen, so its budgets are small.
const std::vector<support::BudgetedMesh>& Foods() {
    // Built on the first call and kept. The entries hold functions, so a mesh is made only when a
    // test calls make.
    static const std::vector<support::BudgetedMesh> pieces{
        {"Soup", [] { return support::CurrencyModel(models::Soup, "Soup"); }, 120},
        {"HotDog", [] { return support::CurrencyModel(models::HotDog, "HotDog"); }, 160},
        {"Apple", [] { return support::CurrencyModel(models::Apple, "Apple"); }, 110},
        {"Sandwich", [] { return support::CurrencyModel(models::Sandwich, "Sandwich"); }, 60},
        {"TrayPlate", [] { return support::CurrencyModel(models::TrayPlate, "TrayPlate"); }, 150},
        {"GoldTrayPlate", [] { return support::CurrencyModel(models::GoldTrayPlate, "GoldTrayPlate"); }, 220},
        {"DirtyPlate", [] { return support::CurrencyModel(models::DirtyPlate, "DirtyPlate"); }, 150},
        {"FullTray",
         [] {
             MeshBuilder tray;
             // The plate is grounded in a group of its own before any food is added, so the food's
             // offsets count from a tray that stands at height zero.
             tray.Group([&] { models::TrayPlate(tray); }).Grounded();
             using Food = std::pair<void (*)(MeshBuilder&), Vector3>;
             for (const auto& [model, at] :
                  {Food{models::Soup, models::kTraySoup}, Food{models::HotDog, models::kTrayHotDog},
                   Food{models::Apple, models::kTrayApple}, Food{models::Sandwich, models::kTraySandwich}}) {
                 // Grounding comes first so that At places the food's base, not its middle, on the
                 // tray point. A separate group for each food keeps these steps off the plate and
                 // the foods already placed.
                 tray.Group([&] { model(tray); }).Grounded().Scale(models::kTrayFoodScale).At(at);
             }
             return tray.Build("FullTray");
         },
         600},
    };
    return pieces;
}

/// Each with the most triangles that it may have.
const std::vector<support::BudgetedMesh>& Props() {
    using namespace props;
    static const std::vector<support::BudgetedMesh> all{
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

class CanteenArtTest : public support::ArtShotTest {
protected:
    CanteenArtTest() : ArtShotTest("canteen") {}
};

TEST(CanteenPropsTest, EachStaysWithinItsTriangleBudget) {
    // A mesh that uses exactly its budget passes; one triangle more fails under the entry's name.
    for (const support::BudgetedMesh& food : Foods()) EXPECT_LE(food.make()->TriangleCount(), food.budget) << food.name;
    for (const support::BudgetedMesh& prop : Props()) {
        const MeshPtr mesh = prop.make();
        EXPECT_LE(mesh->TriangleCount(), prop.budget) << prop.name;
    }
}

// A piece that is empty, inside out or far from its origin would leave its close-up bare.
TEST_F(CanteenArtTest, EveryPieceFillsItsCloseUp) {
    // A copy, because Foods returns a reference to a constant table that other tests share and
    // that must not grow with the props.
    std::vector<support::BudgetedMesh> pieces = Foods();
    for (const support::BudgetedMesh& prop : Props()) pieces.push_back({prop.name, prop.make});
    // EXPECT_GT lets the loop go on after a bare picture, so one run names all the pieces that
    // fail.
    for (const support::BudgetedMesh& piece : pieces) EXPECT_GT(Shoot(piece.name, piece.make()), 0.05f) << piece.name;
}

/// People at a desk for four: a diner eating on each bench, and one who wipes the table.
class CanteenPosesTest : public CanteenArtTest {
protected:
    CanteenPosesTest() {
        desk.AddComponent<engine::MeshRenderer>().mesh = props::MessDesk(4);
        // Fills seats 0 to 2 of the four; the seat number also picks the diner's look.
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

    // Member initialisers run before the constructor body, so the desk object exists by the time
    // the body adds its renderer.
    SceneObject& desk = SceneObject::Create("Desk");
    std::vector<CharacterRig> diners;
    CharacterRig wiper;
};

TEST_F(CanteenPosesTest, DinersSitOnTheBenchToEatAndStandUpAfter) {
    // Layer weight alone switches eating on, and setting it back to 0 is all that the end of the
    // test does to make the diner stand.
    for (const CharacterRig& diner : diners) diner.animator->SetLayerWeight(kEatingLayer, 1);
    wiper.animator->SetBool("IsCleaningTable", true);
    const CharacterRig& diner = diners.front();
    // Taken before the first step, as the fixed point that the hips must stay near.
    const engine::Vector3 seat = diner.animator->GetTransform().Position();

    // The spoon goes from the tray up to the chin, where the head sits on the neck, and back again.
    float lowest = 10, aboveNeck = -1;
    // Both records start well outside the limits tested after the loop, so a spoon that never gets
    // down to the tray or up to the mouth within these 90 steps fails.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        const float hand = diner.rightHand->Position().y;
        lowest = std::min(lowest, hand);
        aboveNeck = std::max(aboveNeck, hand - diner[Bone::Head].Position().y);
        const engine::Vector3 hips = diner[Bone::Hips].Position();
        // ASSERT ends the test at the first bad frame, where EXPECT could repeat the same message
        // for each of the 90.
        ASSERT_NEAR(hips.y, props::kBenchHeight + 0.1f, 0.05f) << "sits on the bench";
        // Compares x and z only, since the line above has already dealt with height.
        ASSERT_LT(engine::Distance(engine::Vector2(hips.x, hips.z), engine::Vector2(seat.x, seat.z)), 0.15f);
        ASSERT_GT(hand, props::kTableHeight) << "never through the table";
    }
    // Together with the check inside the loop, this pins the lowest point to the band between the
    // table top and 0.1 above it.
    EXPECT_LT(lowest, props::kTableHeight + 0.1f) << "down to the tray";
    EXPECT_GT(aboveNeck, 0) << "up to the mouth";
    Frame({{-1.4f, 0, -1.4f}, {1.4f, 1.6f, 1.4f}}, 40);
    Keep("Eating");
    diner.animator->SetLayerWeight(kEatingLayer, 0);
    Step();
    // Seated hips may be at most 0.1 + 0.05 = 0.15 above the bench. This limit starts where that
    // range ends, so a diner who is still sitting cannot pass.
    EXPECT_GT(diner[Bone::Hips].Position().y, props::kBenchHeight + 0.15f) << "stands again";
}

TEST_F(CanteenPosesTest, AWiperCirclesAHandOverTheTable) {
    wiper.animator->SetBool("IsCleaningTable", true);
    // Gives the blend into wiping time to pass, so that the arm's way from its earlier pose to the
    // table is not counted as part of the sweep.
    RunFor(0.3f);
    // Starts as a single point at the hand, so its size after the loop is the hand's own travel
    // and nothing else.
    engine::Bounds swept{wiper.rightHand->Position(), wiper.rightHand->Position()};
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        swept.Enclose(wiper.rightHand->Position());
    }
    // Both axes must grow: a hand that only slid from side to side would pass on x and fail on z.
    EXPECT_GT(swept.Size().x, 0.15f);
    EXPECT_GT(swept.Size().z, 0.08f);
    EXPECT_EQ(wiper.animator->StateName(), "Wipe");
}

}  // namespace
}  // namespace content
