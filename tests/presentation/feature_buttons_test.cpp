/*
 * Exercises the buttons around a dig level: the panels they open, their notification marks, the
 * mails they start and the room they take up. Most tests tap a named object, let time run and look
 * at which popup is showing or which link was opened. Flags decide which buttons are out, so they
 * are set before the check that depends on them. The last test needs no taps; it shows all the
 * side buttons and compares their rectangles with each other and with the other screen regions,
 * using InUnits to bring them to one scale.
 */
#include "presentation/buttons/feature_buttons.h"

#include "content/screens/panels.h"
#include "content/screens/regions.h"
#include "content/screens/sorting.h"
#include "digging/gems/gemstone_manager.h"
#include "digging/level/prison_level_controller.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "firstplay/app/url_handler.h"
#include "platform/device/url_opener.h"
#include "presentation/buttons/tool_button.h"
#include "prison/rooms/prison_room.h"
#include "shop/ads/ads_manager.h"
#include "shop/tools/mine_tool_upgrade_panel_controller.h"
#include "support/dig_site_test.h"
#include "support/hud_cover.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using FeatureButtonsTest = support::DigSiteTest;

const std::vector<std::string>& OpenedLinks() { return platform::LocalUrlOpener::Instance().Opened(); }

TEST_F(FeatureButtonsTest, EachOpensItsPanelAndKeepsItsMarkUntilThen) {
    PrisonLevelController::Instance()->SetLastVisitedRoomId(1);
    PrisonLevelController::OnRoomClaimed.Raise(*PrisonLevelController::Instance()->GetLastRoom());
    // The marks need something new to point at, so a room is claimed and a gem discovered before
    // any button is looked at.
    GemstoneManager::Gems().gems.front()->Discover();
    const engine::SceneObject& gangMark = *The<GangButton>().notificationObject;
    const engine::SceneObject& gemMark = *The<GemButton>().notifyIcon;
    EXPECT_TRUE(gemMark.ActiveSelf());

    // The gang button comes last, so its mark is checked before every tap and must survive the
    // opening of the other two panels.
    for (const char* name : {"GemButtonFace", "MapButtonFace", "GangButtonFace"}) {
        EXPECT_TRUE(gangMark.ActiveSelf());
        Tap(Named(name));
        RunFor(0.5f);
        int opened = 0;
        for (const auto& popup : engine::FindComponents<Popup>()) {
            opened += popup->IsShowing();
            // Closes each popup after counting it, so the next button starts with none showing and
            // a count of 1 belongs to it alone.
            popup->SetActivity(false, false);
        }
        EXPECT_EQ(opened, 1) << name;
        RunFor(0.5f);
    }
    EXPECT_FALSE(gangMark.ActiveSelf());
    EXPECT_FALSE(gemMark.ActiveSelf());
}

TEST_F(FeatureButtonsTest, DuringTheTutorialOnlyAGemBringsAButtonOut) {
    // The dig tutorial counts as unfinished from here, which hides the gem button until a gem is
    // in flight. The map button stays hidden even then.
    SetFlag("dig_tutorial_done", false);
    EXPECT_FALSE(IsShown("GemButtonFace"));
    SetFlag("gem_in_flight", true);
    EXPECT_TRUE(IsShown("GemButtonFace"));
    EXPECT_FALSE(IsShown("MapButtonFace"));
}

TEST_F(FeatureButtonsTest, ContactStartsAMailToTheRemoteAddress) {
    Tap(Named("SettingsButton"));
    RunFor(1);
    Tap(Named("ContactButton"));
    EXPECT_THAT(OpenedLinks(), ElementsAre(StartsWith("mailto:support@tarnwick.example?subject=Tarnwick&body=")));
}

TEST_F(FeatureButtonsTest, AMailGoesToOnePlainAddressOrNowhere) {
    // Each entry breaks the rule in its own way: nothing at all, no @, nothing before the @, a
    // second recipient, an added query, a percent escape, a space, or a line break at the end.
    // Nothing may be opened for any of them.
    for (const char* address :
         {"", "help", "@b.c", "a@b.c,d@e.f", "a@b.c?bcc=d@e.f", "a@b.c%0Ax", "a b@c.d", "a@b.c\n"}) {
        URLHandler::SendEmail(address, "Hi", "There");
        EXPECT_THAT(OpenedLinks(), IsEmpty()) << address;
    }
    // Subject and body are percent-encoded, so a space becomes %20, a plus %2B and an ampersand
    // %26, which could otherwise begin another field. The plus in the address is allowed and stays
    // as it is.
    URLHandler::SendEmail("a+b@c.d", "1 + 1", "&");
    EXPECT_THAT(OpenedLinks(), ElementsAre("mailto:a+b@c.d?subject=1%20%2B%201&body=%26"));
}

TEST_F(FeatureButtonsTest, ALockedToolButtonOnlyShowsItsHint) {
    using namespace content;
    engine::Ref<ToolButton> tools;
    Build("Screen", [&](engine::SceneObject& root) {
        const auto canvas = kit::ScreenCanvas(root, sorting::kTutorial + 1);
        tools = root.AddComponent<ToolButton>();
        tools->mineToolUpgradePanelController = *panels::FadePanel<MineToolUpgradePanelController>(canvas, "Shop");
        tools->panelHandler = *panels::Hint(canvas, "Hint", "Not yet");
        tools->button = kit::TextButton(canvas, "Tools", "Tools");
        tools->clickEvent = engine::Assets::Create<VoidEvent>("ToolsOpened");
        // The button counts as unlocked while the flag gem_found is held. It isn't set yet, so the
        // first tap must lead to the hint and not to the shop.
        tools->activityListener = flags::AddListener(root, {flags::Held("gem_found")});
    });
    Step(2);
    Tap(*tools->button);
    RunFor(2);
    EXPECT_TRUE(tools->panelHandler->Panel()->IsShowing());
    EXPECT_FALSE(tools->mineToolUpgradePanelController->IsShowing());
    // The hint closes by itself: it still shows 2 s after the tap and is gone 1 s later.
    RunFor(1);
    EXPECT_FALSE(tools->panelHandler->Panel()->IsShowing());

    SetFlag("gem_found", true);
    EXPECT_TRUE(tools->toggle.IsActive());
    Tap(*tools->button);
    EXPECT_TRUE(tools->mineToolUpgradePanelController->IsShowing());
}

/// Where a rectangle lies on the screen, in the units of the canvases at 540 x 960.
engine::Rect InUnits(const engine::UiRect& rect) {
    // Dividing by the scale factor of the rectangle's own canvas makes sizes from different screen
    // shapes comparable. Two corners are enough as long as the rectangle isn't rotated.
    const float scale = engine::Canvas::Of(rect.GetTransform())->ScaleFactor();
    const engine::Transform& transform = rect.GetTransform();
    return {engine::Vector2(transform.TransformPoint({rect.LocalRect().min, 0})) / scale,
            engine::Vector2(transform.TransformPoint({rect.LocalRect().max, 0})) / scale};
}

/// Every button of both side columns, shown as on a day that has them all, with its name.
std::vector<std::pair<std::string, engine::Rect>> ShowEverySideButton() {
    std::vector<std::pair<std::string, engine::Rect>> shown;
    for (const char* name : {"Features", "LevelFeatures"}) {
        engine::SceneObject& column = *engine::SceneObject::Find(name);
        for (engine::Transform* cell : column.GetTransform().Children()) {
            cell->GetObject().SetActive(true);
            for (engine::Transform* part : cell->Children()) {
                // Switches on just the parts named as faces; other parts of a cell, if there are
                // any, keep their state.
                if (part->GetObject().Name().ends_with("Face")) part->GetObject().SetActive(true);
            }
        }
        // Newly activated cells have no place in the column yet, and their rectangles are read
        // right below, so the layout can't wait for the next frame.
        engine::RebuildLayout(*column.GetComponent<engine::UiRect>());
        for (const engine::Transform* cell : column.GetTransform().Children()) {
            shown.emplace_back(cell->GetObject().Name(), InUnits(*engine::UiRect::Of(cell)));
        }
    }
    return shown;
}

TEST_F(FeatureButtonsTest, EveryButtonDownTheSidesKeepsToTheEdgesAtEveryShape) {
    using namespace content::regions;
    constexpr float kEdgeBand = 96;
    // Comes before the regions are built and measured, because the banner moves those at the foot.
    AdsManager::Instance()->SetBanner(true);
    // What stays in the middle and at the foot, as the banner lifts it.
    std::vector<engine::Ref<engine::UiRect>> others;
    Build("Others", [&](engine::SceneObject& root) {
        const auto canvas = content::kit::ScreenCanvas(root);
        for (const Region& region :
             {kCurrencies, kSettings, kLevel, kLevelCurrency, kDayPanel, kQuestCard, kMiningProgress, kCountdown, kHint,
              kDigButton, kExitButton, kActionButton, kRewardsBottomLeft, kBanner}) {
            others.push_back(Add(canvas, "Region", region));
        }
    });

    for (const auto& [width, height] : {std::pair(540, 960), {540, 1170}, {450, 1050}, {768, 1024}}) {
        engine::Screen::SetSize(width, height);
        // Gives the canvases time to adapt to the new size before anything is measured.
        Step(2);
        const auto buttons = ShowEverySideButton();
        // Without a minimum, a missing column would leave the loops below with little or nothing
        // to check, and the test would still pass.
        ASSERT_GE(buttons.size(), 14u);
        // The width of the screen in canvas units. At 540 pixels and a scale factor of 1 it is
        // 540, so the right-hand band runs from 444 to 540 and the left-hand one from 0 to 96.
        const float across = width / engine::Canvas::Of(others[0]->GetTransform())->ScaleFactor();
        for (size_t a = 0; a < buttons.size(); ++a) {
            const auto& [name, rect] = buttons[a];
            const bool atAnEdge = (rect.min.x >= 0 && rect.max.x <= kEdgeBand) ||
                                  (rect.min.x >= across - kEdgeBand && rect.max.x <= across);
            EXPECT_TRUE(atAnEdge) << name << " stands at " << rect.min.x << " at " << width << "x" << height;
            // Looks only at earlier buttons, so each pair is compared once and no button with
            // itself.
            for (size_t b = 0; b < a; ++b) {
                EXPECT_FALSE(support::Overlap(rect, buttons[b].second)) << name << " and " << buttons[b].first;
            }
            for (const auto& other : others) {
                EXPECT_FALSE(support::Overlap(rect, InUnits(*other)))
                    << name << " and a region at " << InUnits(*other).min.y;
            }
        }
    }
}

}  // namespace
}  // namespace game
