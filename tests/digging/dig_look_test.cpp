#include <fmt/format.h>

#include "content/art/icons.h"
#include "content/scenes/prison/floor_plan.h"
#include "digging/blocks/block.h"
#include "digging/mining/mine_controller.h"
#include "digging/mining/power_up_popup.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/window/window.h"
#include "firstplay/devtools/hack.h"
#include "presentation/camera/mining_camera_controller.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/rewards/world/miner_mole_reward_world.h"
#include "support/dig_site_test.h"
#include "support/hud_cover.h"

namespace game {
namespace {

/// The first prison at the sizes of phones and tablets.
class DigLookTest : public support::DigSiteTest, public testing::WithParamInterface<engine::Vector2> {
protected:
    DigLookTest()
        : window(
              {.width = static_cast<int>(GetParam().x), .height = static_cast<int>(GetParam().y), .offscreen = true}) {}

    /// What of the interface lies over the player's face and body, by the part that it covers.
    static std::vector<std::string> CoversOverThePlayer() {
        std::vector<std::string> covers;
        const engine::Camera& camera = *engine::Camera::Main();
        for (const char* part : {"Eyes", "Smile", "Head", "Chest", "Hips", "LeftFoot", "RightFoot"}) {
            const auto bone = support::FindBelow(*Player().characterModelParent, part);
            if (!bone) {
                covers.push_back(fmt::format("no {}", part));
                continue;
            }
            const engine::Vector3 point = camera.WorldToScreenPoint(bone->Position());
            if (const auto cover = support::CoverAt({point.x, point.y}))
                covers.push_back(fmt::format("{} over the {}", cover->GetObject().Name(), part));
        }
        return covers;
    }

    engine::Window window;
};

TEST_P(DigLookTest, TheOfferOfPowerUpsLeavesThePlayerInSight) {
    EnterMine();
    ASSERT_TRUE(PowerUpPopup::IsShowing());
    RunFor(0.5f);
    EXPECT_THAT(CoversOverThePlayer(), testing::IsEmpty());

    // Each offer's parts stand apart: what it boosts, its picture, by how much, and the button that buys it.
    for (const char* name : {"BoostSpeed", "BoostStamina", "BoostPower"}) {
        const auto button = support::FindBelow(Named("PowerUps").GetTransform(), name);
        ASSERT_TRUE(button) << name;
        const auto card = button->Parent();
        ASSERT_TRUE(card) << name;
        std::vector<engine::Rect> parts;
        for (const char* part : {"Title", "Well", "Amount", "Button"}) {
            const auto found = std::string_view(part) == "Button" ? button : support::FindBelow(*card, part);
            ASSERT_TRUE(found) << name << " " << part;
            parts.push_back(support::ScreenRectOf(*found->GetObject().GetComponent<engine::UiRect>()));
        }
        const engine::Rect outline = support::ScreenRectOf(*card->GetObject().GetComponent<engine::UiRect>());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(outline.Contains(parts[i].min) && outline.Contains(parts[i].max - 0.01f)) << name << " " << i;
            // Stacked from the top down, each clear of the next.
            if (i > 0) {
                EXPECT_GE(parts[i - 1].min.y, parts[i].max.y) << name << " " << i;
            }
        }
    }
}

TEST_P(DigLookTest, TheReminderNotToDigByDayLeavesThePlayerInSight) {
    Record().SetIsNight(false);
    Reload();
    SetFlag("current_quest", true);
    const content::plan::Cell cell = content::plan::CellAt(0);
    for (const engine::Vector3& place : {cell.spawn.position, cell.center, cell.exit.position, cell.doorSnap}) {
        PlayerSpawnPointController::WarpPlayer(place);
        ASSERT_TRUE(RunUntil([] { return Holds("in_room"); }, 3));
        RunFor(3);
        ASSERT_TRUE(Named("InCell").ActiveInHierarchy());
        EXPECT_THAT(CoversOverThePlayer(), testing::IsEmpty()) << place.x << ", " << place.z;
    }
}

// The offer to hire the mole reads at a glance: a mole on it, and its words as large as the rooms' signs.
TEST_P(DigLookTest, TheOfferToHireTheMoleShowsAMoleAndReadsWhole) {
    EnterMine();
    const auto popup = engine::FindComponents<ToggleablePanel>(engine::Inactive::Include);
    const auto offer =
        std::ranges::find_if(popup, [](const auto& panel) { return panel->GetObject().Name() == "MinerMolePopup"; });
    ASSERT_NE(offer, popup.end());
    (*offer)->Show();
    RunFor(1);
    const engine::Transform& root = (*offer)->GetTransform();
    std::vector<engine::SpritePtr> icons;
    for (const auto& image : root.GetObject().GetComponentsInChildren<engine::Image>()) {
        if (image->GetObject().Name() == "Icon") icons.push_back(image->GetSprite());
    }
    EXPECT_THAT(icons, testing::Contains(content::icons::Get("mole")));
    EXPECT_THAT(icons, testing::Not(testing::Contains(content::icons::Get("pickaxe"))));

    const engine::Rect screen{engine::Vector2(0), GetParam()};
    for (const auto& label : root.GetObject().GetComponentsInChildren<engine::Label>()) {
        if (label->Text().empty() || !label->GetObject().ActiveInHierarchy()) continue;
        EXPECT_GE(label->ShownSize() * engine::Canvas::Of(label->GetTransform())->ScaleFactor(), 12) << label->Text();
        const engine::Rect shown = support::ScreenRectOf(*label->GetObject().GetComponent<engine::UiRect>());
        EXPECT_TRUE(screen.Contains(shown.min) && screen.Contains(shown.max)) << label->Text();
    }
}

// The mole's offer, met along the tunnel: its sign reads as large as the rooms' signs, and it stands whole on the
// screen with the mine camera at its closest, and under the tunnel's roof, which would hide its words.
TEST_P(DigLookTest, TheMolesOfferInTheTunnelIsWholeUnderTheRoof) {
    using content::plan::kTunnelCeilingY;
    Remote().powerUpDataCollection.enabled = false;
    // A few metres along the tunnel from the shaft, where the offer would stand against its end.
    ASSERT_NO_FATAL_FAILURE(WalkIntoTheTunnel());
    auto& offer = *engine::FindComponent<MinerMoleRewardWorld>();
    offer.SetShowState(true, false);
    RunFor(1);
    const auto board = support::FindBelow(offer.GetTransform(), "Board");
    ASSERT_TRUE(board);
    const auto& rect = *board->GetObject().GetComponent<engine::UiRect>();
    const engine::Rect local = rect.LocalRect();

    // Its words, while the player is fresh and the camera at its farthest.
    const float pixelsPerUnit = support::ScreenRectOf(rect).Size().y / local.Size().y;
    int words = 0;
    for (const auto& label : board->GetObject().GetComponentsInChildren<engine::Label>()) {
        if (label->Text().empty() || !label->GetObject().ActiveInHierarchy()) continue;
        ++words;
        EXPECT_GE(label->ShownSize() * pixelsPerUnit, 12) << label->Text();
    }
    EXPECT_GT(words, 0);

    // The whole sign, once he is tired out and the camera at its closest.
    const float closest = engine::FindComponent<MiningCameraController>()->data->min;
    ASSERT_TRUE(RunUntil(
        [&] {
            return (Player().mineController->OnClick(),
                    engine::Camera::Main()->lens.orthographicSize < closest + 0.05f);
        },
        30));
    const engine::Rect screen{engine::Vector2(0), GetParam()};
    const engine::Rect shown = support::ScreenRectOf(rect);
    EXPECT_TRUE(screen.Contains(shown.min) && screen.Contains(shown.max))
        << shown.min.x << ", " << shown.min.y << " to " << shown.max.x << ", " << shown.max.y;
    for (const engine::Vector2& corner : {local.min, local.max, engine::Vector2{local.min.x, local.max.y}}) {
        EXPECT_LT(board->TransformPoint({corner, 0}).y, kTunnelCeilingY);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DigLookTest,
                         testing::Values(engine::Vector2{540, 960}, engine::Vector2{450, 1050},
                                         engine::Vector2{768, 1024}));

}  // namespace
}  // namespace game
