#include "presentation/buttons/feature_buttons.h"

#include "content/screens/panels.h"
#include "content/screens/sorting.h"
#include "digging/gems/gemstone_manager.h"
#include "digging/level/prison_level_controller.h"
#include "firstplay/app/url_handler.h"
#include "platform/device/url_opener.h"
#include "presentation/buttons/tool_button.h"
#include "prison/rooms/prison_room.h"
#include "shop/tools/mine_tool_upgrade_panel_controller.h"
#include "support/dig_site_test.h"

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
    GemstoneManager::Gems().gems.front()->Discover();
    const engine::SceneObject& gangMark = *The<GangButton>().notificationObject;
    const engine::SceneObject& gemMark = *The<GemButton>().notifyIcon;
    EXPECT_TRUE(gemMark.ActiveSelf());

    for (const char* name : {"GemButtonFace", "MapButtonFace", "GangButtonFace"}) {
        EXPECT_TRUE(gangMark.ActiveSelf());
        Tap(Named(name));
        RunFor(0.5f);
        int opened = 0;
        for (const auto& popup : engine::FindComponents<Popup>()) {
            opened += popup->IsShowing();
            popup->SetActivity(false, false);
        }
        EXPECT_EQ(opened, 1) << name;
        RunFor(0.5f);
    }
    EXPECT_FALSE(gangMark.ActiveSelf());
    EXPECT_FALSE(gemMark.ActiveSelf());
}

TEST_F(FeatureButtonsTest, DuringTheTutorialOnlyAGemBringsAButtonOut) {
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
    for (const char* address :
         {"", "help", "@b.c", "a@b.c,d@e.f", "a@b.c?bcc=d@e.f", "a@b.c%0Ax", "a b@c.d", "a@b.c\n"}) {
        URLHandler::SendEmail(address, "Hi", "There");
        EXPECT_THAT(OpenedLinks(), IsEmpty()) << address;
    }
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
        tools->activityListener = flags::AddListener(root, {flags::Held("gem_found")});
    });
    Step(2);
    Tap(*tools->button);
    RunFor(2);
    EXPECT_TRUE(tools->panelHandler->Panel()->IsShowing());
    EXPECT_FALSE(tools->mineToolUpgradePanelController->IsShowing());
    RunFor(1);
    EXPECT_FALSE(tools->panelHandler->Panel()->IsShowing());

    SetFlag("gem_found", true);
    EXPECT_TRUE(tools->toggle.IsActive());
    Tap(*tools->button);
    EXPECT_TRUE(tools->mineToolUpgradePanelController->IsShowing());
}

}  // namespace
}  // namespace game
