/*
 * Places zones at the origin, lets characters stand, fidget and leave, and checks how often ready
 * and exit are raised. Plain, drop, wait and snap zones are built through Watch, which feeds the
 * two counters shared within a test. The last tests instead build the remote duration setter, a
 * reward popup and a progress bar around their own parts. Simulated time adds up from step to
 * step, so most expectations hold only after the exact waits written before them.
 */
#include "content/templates/zones.h"

#include "content/art/ui_kit.h"
#include "content/flags.h"
#include "engine/ui/image.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/states/game_state_listener.h"
#include "foundation/states/game_state_manager.h"
#include "idle/zones/custom_zone_duration_setter.h"
#include "idle/zones/drop_zone.h"
#include "idle/zones/reward_popup_zone.h"
#include "idle/zones/snap_zone.h"
#include "presentation/ui/animated_button.h"
#include "presentation/ui/popup.h"
#include "zone_test.h"

namespace {

using namespace game;
using engine::SceneObject;

class ZonesTest : public ZoneTest {
protected:
    // Keeps the concrete zone type that `add` returns, so a test can reach members of a DropZone
    // or SnapZone. The counters are attached after the zone is placed, so nothing raised while it
    // is being built is counted.
    template <class Add>
    auto& Watch(Add add) {
        auto& zone = Place(engine::kZero, add);
        zone.onZoneReady.Add([this] { ++readies; });
        zone.onZoneExit.Add([this] { ++exits; });
        return zone;
    }

    Zone& Plain(float duration, AllowedCharacterBitmaskEnum allowed = AllowedCharacterBitmaskEnum::Player) {
        return Watch([=](SceneObject& object) -> Zone& {
            Zone& zone = object.AddComponent<Zone>();
            zone.actionStartDuration = duration;
            zone.allowCharacters = allowed;
            content::AddZoneTrigger(zone, 2);
            return zone;
        });
    }

    int readies = 0;
    int exits = 0;
};

TEST_F(ZonesTest, APlainZoneIsReadyOnceInAVisit) {
    Zone& zone = Plain(2);
    Character& player = Visitor();
    // 1.9 s is just short of the 2 s duration, and the next 0.2 s carries the stay past it.
    Stand(player, zone, 1.9f);
    EXPECT_EQ(readies, 0);
    RunFor(0.2f);
    EXPECT_EQ(zone.zoneAction.zoneState, ZoneState::ReadyForAction);

    Fidget(player);
    RunFor(3);
    EXPECT_EQ(readies, 1);
    // Progress is not cut off at 1. The fidget restarts the time, so the 3 s after it over a
    // duration of 2 give 1.5, yet no second ready is raised in the same visit.
    EXPECT_NEAR(zone.zoneAction.progress, 1.5f, 0.05f);

    Leave(player);
    // A new visit may be ready again. The exit count stays at 1, because the player is still
    // inside after this second stay.
    Stand(player, zone, 2.1f);
    EXPECT_EQ(readies, 2);
    EXPECT_EQ(exits, 1);
}

TEST_F(ZonesTest, ACustomerNeverCountsButWalkingThroughResetsTheTimer) {
    Zone& zone = Plain(1, AllowedCharacterBitmaskEnum::All);
    Character& customer = Visitor(CharacterType::Customer);
    // Twice the duration passes with every character type allowed, and the zone still stays idle
    // for a customer.
    Stand(customer, zone, 2);
    EXPECT_EQ(zone.zoneAction.zoneState, ZoneState::Idle);

    Stand(Visitor(CharacterType::AI), zone, 0.8f);
    // The customer's fidget throws away the AI character's first 0.8 s. Without that reset the
    // next 0.8 s would reach 1.6 s and pass the 1 s duration; with it, ready comes only after 0.8
    // + 0.3 s.
    Fidget(customer);
    RunFor(0.8f);
    EXPECT_EQ(readies, 0);
    RunFor(0.3f);
    EXPECT_EQ(readies, 1);
}

TEST_F(ZonesTest, MovingInADropZoneCountsAsLeaving) {
    DropZone& zone = Watch([](SceneObject & object) -> auto& { return content::AddPayZone(object, "shirt"); });
    Character& player = Visitor();
    // Each half second is enough for one ready. The fidget between them ends the first stay
    // without the player walking out, so the zone is ready a second time, unlike a plain zone.
    Stand(player, zone, 0.5f);
    Fidget(player);
    RunFor(0.5f);
    EXPECT_GT(exits, 0);
    EXPECT_EQ(readies, 2);
}

TEST_F(ZonesTest, AWaitZonePausesWhileMovingAndDrainsAfterLeaving) {
    WaitZone& zone = Watch([](SceneObject & object) -> auto& { return content::AddWaitZone(object, {.icon = "bed"}); });
    zone.zoneUI.animationType = ZoneUI::AnimationType::UpMoveY;
    engine::Image& bar = *zone.zoneUI.fillBarImage;
    Character& player = Visitor();
    Stand(player, zone, 0.5f);
    // With the input no longer stopped the player counts as moving, so the next 2 s add nothing
    // and the bar keeps the half it had reached.
    player.SetCharacterInputStop(false);
    RunFor(2);
    EXPECT_NEAR(bar.FillAmount(), 0.5f, 0.05f);

    // Leaving starts a drain instead of emptying the bar at once. The exit is raised when the
    // drain is over, together with the bar reaching zero and its object being hidden.
    Leave(player);
    EXPECT_GT(bar.FillAmount(), 0);
    EXPECT_EQ(exits, 0);
    RunFor(0.6f);
    EXPECT_EQ(bar.FillAmount(), 0);
    EXPECT_FALSE(bar.GetObject().ActiveSelf());
    EXPECT_EQ(exits, 1);

    // Straight back in, before the drain is over.
    Stand(player, zone, 0.5f);
    Leave(player);
    Stand(player, zone, 1.1f);
    // The end of a drain hides the bar, so a return during the drain must cancel that or the bar
    // would vanish while it fills.
    EXPECT_TRUE(bar.GetObject().ActiveSelf());
    EXPECT_EQ(readies, 1);

    // The player does not move during this part. Enabling the zone again is enough to start the
    // wait for somebody already standing in it.
    zone.disabled = true;
    zone.Reset();
    RunFor(2);
    EXPECT_EQ(readies, 1);
    zone.disabled = false;
    RunFor(1.1f);
    EXPECT_EQ(readies, 2);
}

TEST_F(ZonesTest, ASnapZonePlacesEachVisitorOnceUnlessTheyMoveOff) {
    SnapZone& zone =
        Watch([](SceneObject & object) -> auto& { return content::AddSnapZone(object, {.icon = "door"}); });
    // A quarter turn about y points the zone along +x, so the check of the player's forward
    // direction below cannot pass with an unturned player.
    zone.GetTransform().SetEulerAngles({0, 90, 0});
    int snaps = 0;
    zone.onSnapped.Add([&] { ++snaps; });
    Character& player = Visitor();
    Stand(player, zone, 0.05f);
    Fidget(player);
    RunFor(1);
    EXPECT_EQ(snaps, 0);

    // The offset leaves the player off centre and 0.1 above the ground. The snap corrects x and z
    // to 0 but keeps the height.
    Move(player, {0.4f, 0.1f, 0.3f});
    zone.ResetData();
    RunFor(1);
    EXPECT_EQ(snaps, 1);
    EXPECT_THAT(player.GetTransform().Position(), support::IsAt(0, 0.1f, 0));
    EXPECT_THAT(player.GetTransform().Forward(), support::IsAt(1, 0, 0));
    EXPECT_EQ(Haptics("LightImpact"), 1);

    // Standing does not add up over frames, so a wait longer than a step never ends.
    zone.actionStartDuration = 0.5f;
    zone.ResetData();
    RunFor(2);
    EXPECT_EQ(snaps, 1);
}

TEST_F(ZonesTest, TheRemoteDurationFollowsTheListener) {
    SetRemote(R"({"zone_duration_data": {"walking": 1.5, "mopping": 4}})");
    Spawn<GameStateManager>();
    // The zone starts with duration 0, so the values read below must come from the setter: 1.5
    // while the flag is off, 4 once it is active.
    Zone& zone = Plain(0);
    SceneObject& object = Build("Setter", [&](SceneObject& root) {
        content::flags::AddInvoker(root, "level_ready");
        auto& setter = root.AddComponent<CustomZoneDurationSetter>();
        setter.moppingListener = content::flags::AddListener(root, {content::flags::Held("level_ready")});
        setter.zone = zone;
    });
    EXPECT_EQ(zone.actionStartDuration, 1.5f);
    object.GetComponent<GameStateInvoker>()->SetActiveState(true);
    EXPECT_EQ(zone.actionStartDuration, 4);
}

TEST_F(ZonesTest, ARewardPopupFormatsItsTextAndOpensWithoutTheSpinner) {
    auto& zone = Spawn<RewardPopupZone>([](RewardPopupZone& shell) {
        const auto window = content::kit::Popup(content::kit::ScreenCanvas(shell.GetObject(), 0), "Reward", "Gift");
        shell.popup = window.Add<Popup>();
        shell.popup->popupContent = window.content;
        shell.detailText = content::kit::Text(window.body, "Detail", "");
        shell.activityIndicator = content::kit::Group(window.body, "Spinner");
        shell.rewardButton = content::kit::TextButton(shell, "Claim", "Claim").Add<AnimatedButton>();
        shell.isFormatted = true;
        shell.detailTextFormat = "{1} for {0} s";
        shell.formatParams = {"30", "x2"};
    });
    // The placeholders pick parameters by index, so "{1} for {0} s" with "30" and "x2" puts the
    // second one first.
    zone.OnFormatParamsChange();
    EXPECT_EQ(zone.detailText->Text(), "x2 for 30 s");

    // The spinner disables the claim button while it runs. Showing the popup undoes both, so a
    // leftover spinner cannot keep the reward from being claimed.
    zone.HandleActivityIndicator(true);
    EXPECT_FALSE(zone.rewardButton->IsEnabled());
    zone.popup->Show();
    EXPECT_FALSE(zone.activityIndicator->ActiveSelf());
    EXPECT_TRUE(zone.rewardButton->IsEnabled());
}

TEST_F(ZonesTest, AProgressBarRisesAndIsEmptiedOnceItHasSunk) {
    auto& ui = Spawn<ProgressUI>([](ProgressUI& bar) {
        bar.content = bar.GetObject().AddChild("Content");
        bar.fillBarImage = bar.content->AddComponent<engine::Image>();
    });
    ui.ChangeProgressBar(0, 0);
    ui.ShowHideUI(true);
    // Fills to 1 over 1 s, so the bar is half full after 0.5 s, by which time the content has
    // already risen its full unit.
    ui.ChangeProgressBar(1, 1);
    RunFor(0.5f);
    EXPECT_NEAR(ui.fillBarImage->FillAmount(), 0.5f, 0.03f);
    EXPECT_THAT(ui.content->GetTransform().LocalPosition(), support::IsAt(0, 1, 0));
    // Brings the fill to 1.1 s, past its end, so the zero checked last comes from hiding and not
    // from an unfinished fill.
    RunFor(0.6f);
    ui.ShowHideUI(false);
    RunFor(0.3f);
    EXPECT_FALSE(ui.content->ActiveSelf());
    EXPECT_EQ(ui.fillBarImage->FillAmount(), 0);
}

}  // namespace
