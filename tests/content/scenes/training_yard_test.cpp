#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/scenes/training_yard/training_yard_plan.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "foundation/levels/level_references.h"
#include "idle/economy/idle_inventory.h"
#include "idle/zones/snap_zone.h"
#include "idle/zones/wait_zone.h"
#include "minigames/daily_training/character_work_action_property.h"
#include "minigames/daily_training/daily_quest_exit_button.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "minigames/daily_training/daily_quest_item_action_listener.h"
#include "minigames/daily_training/daily_quest_item_container.h"
#include "minigames/daily_training/quest_tap_button.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "presentation/widgets/basic_tutorial_hand.h"
#include "shop/rewards/quest_reward_controller.h"
#include "support/hud_cover.h"
#include "support/quest_test.h"

namespace game {
namespace {

using namespace content::training_yard_plan;

constexpr engine::Vector3 kHead{0, 1.8f, 0};

class TrainingYardTest : public support::QuestTest {
protected:
    void SetUp() override {
        BootFor([](content::Level&) {});
    }

    /// Into the yard for the training after `completed` others, its wait long over; once its stations stand.
    void Enter(int completed) {
        QuestSaveData& saved = Persist().QuestSaveData();
        saved.completeCount = completed;
        saved.lastCompleteDate = engine::DateTime::Now() - engine::TimeSpan::FromHours(30);
        GoTo(SceneType::Quest);
        ASSERT_TRUE(RunUntil(
            [] {
                const auto slots = engine::FindComponents<DailyQuestItemContainer>();
                return slots.size() == 3 && std::ranges::all_of(slots, [](const auto& slot) { return slot->Item(); });
            },
            5));
    }

    /// What the arrow at the player's feet leads to; empty while it is hidden.
    static std::string Arrow() {
        const OnboardingArrow& arrow = *Onboarding::Instance()->items->worldArrow;
        return arrow.activityItem->ActiveSelf() && arrow.target ? arrow.target->GetObject().Name() : "";
    }
};

// The whole deck is in view on the usual phone, the tall one and the tablet, for every work group: each station with
// its pad and the trainee at work on it, the way out and the player himself, wherever on the deck he walks, all clear
// of the bars, the buttons and the banner.
TEST_F(TrainingYardTest, EveryStationAndTheWayOutAreOnScreenWhereverThePlayerStands) {
    constexpr float kInset = 0.7f;
    std::vector<std::string> hidden;
    for (const auto& [day, group] : {std::pair(0, "strength"), {1, "cardio"}, {2, "fight"}}) {
        Enter(day);
        std::vector<std::pair<std::string, engine::Vector3>> points;
        // Across the front of the deck, and just off each pad and at either end of the row.
        std::vector<engine::Vector3> standing{kArrival,
                                              {kHalfWidth - kInset, kDeckHeight, kFrontZ - kInset},
                                              {-kHalfWidth + kInset, kDeckHeight, kFrontZ - kInset},
                                              {0, kDeckHeight, kFrontZ - kInset}};
        for (const auto& slot : engine::FindComponents<DailyQuestItemContainer>()) {
            const std::string id(slot->Item()->ID());
            const engine::Vector3 pad = slot->zone->GetTransform().Position();
            const engine::Vector3 work = slot->Item()->Property().target->Position();
            points.insert(points.end(),
                          {{id + "'s pad", pad}, {id, work}, {id + " at the trainee's head", work + kHead}});
            standing.push_back(pad + engine::Vector3{0, 0, 1.8f});
            for (const float end : {kHalfWidth - kInset, -kHalfWidth + kInset})
                if (std::abs(pad.x - end) < kSlotSpacing / 2) standing.push_back({end, pad.y, pad.z + 1.8f});
        }
        const engine::Vector3 exit = engine::FindComponent<WaitZone>()->GetTransform().Position();
        points.insert(points.end(), {{"the way out", exit}, {"the way out, head high", exit + kHead}});

        for (const auto& [width, height] : {std::pair(540, 960), {540, 1260}, {768, 1024}}) {
            engine::Screen::SetSize(width, height);
            for (const engine::Vector3& at : standing) {
                PlayerSpawnPointController::WarpPlayer(at);
                RunFor(1.5f);
                // None of these is on a pad: the view is the deck's, not the close one of a station at work.
                ASSERT_FALSE(Flag("training_station_in_use")) << at.x << ", " << at.z;
                const engine::Camera& camera = *engine::Camera::Main();
                const std::vector<engine::Rect> cover = support::HudCover();
                const std::string where =
                    fmt::format("{}, {}x{}, the player at ({:.1f}, {:.1f})", group, width, height, at.x, at.z);
                const engine::Vector3 player = LevelReferences::Instance()->playerTransform->Position();
                for (const engine::Vector3& part : {player, player + kHead}) {
                    if (!support::IsInTheOpen(camera, part, cover)) hidden.push_back("the player, " + where);
                }
                for (const auto& [name, point] : points) {
                    if (!support::IsInTheOpen(camera, point, cover)) hidden.push_back(name + ", " + where);
                }
            }
        }
        engine::Screen::SetSize(540, 960);
    }
    EXPECT_THAT(hidden, testing::IsEmpty());
}

// Each group's offset lifts the row from the grass onto the deck, and the stations' stand and work points come down by
// as much: the pads, the stations and the player at work on them all stand on the deck's top, not in it or over it.
TEST_F(TrainingYardTest, TheLiftPutsEveryStationOnTheDeckAndThePlayerOnItsFloor) {
    for (int day = 0; day < 3; ++day) {
        Enter(day);
        for (const auto& slot : engine::FindComponents<DailyQuestItemContainer>()) {
            DailyQuestItem& station = *slot->Item();
            const std::string id(station.ID());
            EXPECT_NEAR(station.GetTransform().Position().y, kDeckHeight, 1e-3f) << id;
            EXPECT_NEAR(slot->zone->GetTransform().Position().y, kDeckHeight, 1e-3f) << id;
            EXPECT_NEAR(station.Property().snap->Position().y, kDeckHeight, 1e-3f) << id;
            EXPECT_NEAR(station.Property().target->Position().y, kDeckHeight, 1e-3f) << id;

            PlayerSpawnPointController::WarpPlayer(slot->zone->GetTransform().Position());
            ASSERT_TRUE(RunUntil([&station] { return station.IsInUse(); }, 3)) << id;
            RunFor(1);
            EXPECT_NEAR(LevelReferences::Instance()->playerTransform->Position().y, kDeckHeight, 0.02f) << id;
            slot->SetItemAction(false);
            DailyQuestItemActionListener::ClearSelectedContainer();
            RunFor(1);
            EXPECT_NEAR(LevelReferences::Instance()->playerTransform->Position().y, kDeckHeight, 0.02f) << id;
            // Off the pad, so that the next one is taken afresh.
            PlayerSpawnPointController::WarpPlayer(kArrival);
            RunFor(0.5f);
        }
    }
}

// A station holds the player: the joystick does not walk him off it, with its props in his hands, into the next one.
// Its way off puts him back on its pad, and from there he walks again.
TEST_F(TrainingYardTest, TheJoystickLeavesThePlayerAtHisStationUntilHeTakesItsWayOff) {
    Enter(0);
    const auto slots = engine::FindComponents<DailyQuestItemContainer>();
    DailyQuestItemContainer& first = *slots.front();
    engine::Transform& player = *LevelReferences::Instance()->playerTransform;
    PlayerSpawnPointController::WarpPlayer(first.zone->GetTransform().Position());
    ASSERT_TRUE(RunUntil([&first] { return first.Item()->IsInUse(); }, 3));
    RunFor(1);
    const engine::Vector3 work = first.Item()->Property().target->Position();

    // Along the row, towards the other stations.
    const engine::Vector3 along = engine::Normalized(slots.back()->ZonePoint() - first.ZonePoint());
    const auto stickTowards = [this](engine::Vector3 way) {
        const engine::Camera& camera = *engine::Camera::Main();
        const engine::Vector3 from = LevelReferences::Instance()->playerTransform->Position();
        const engine::Vector3 a = camera.WorldToScreenPoint(from), b = camera.WorldToScreenPoint(from + way);
        return engine::Normalized(engine::Vector2(b.x - a.x, b.y - a.y));
    };
    ASSERT_TRUE(HoldStick(stickTowards(along)));
    RunFor(2.5f);
    ReleaseStick();
    EXPECT_LT(engine::Distance(player.Position(), work), 0.05f);
    EXPECT_TRUE(first.Item()->IsInUse());
    for (std::size_t i = 1; i < slots.size(); ++i) EXPECT_FALSE(slots[i]->Item()->IsInUse()) << i;

    Tap(*engine::FindComponent<DailyQuestExitButton>());
    RunFor(1);
    EXPECT_FALSE(first.Item()->IsInUse());
    EXPECT_FALSE(Flag("training_station_in_use"));
    EXPECT_LT(engine::Distance(player.Position(), first.ZonePoint()), 0.05f);
    const engine::Vector3 pad = player.Position();
    ASSERT_TRUE(HoldStick(stickTowards({0, 0, 1})));
    RunFor(0.6f);
    ReleaseStick();
    EXPECT_GT(engine::Distance(player.Position(), pad), 1.0f);
}

// While a station is his, the skip button stands on screen beside the button held to work and the way off, clear of
// both and of the feature column at every size; a tap finishes the station at once, and it pays none of its capsules.
TEST_F(TrainingYardTest, SkipFinishesTheStationInUseAtOnceWithoutItsCapsules) {
    Enter(1);
    const auto& skip = *engine::FindComponent<DailyQuestCompleteButton>(engine::Inactive::Include);
    EXPECT_FALSE(skip.GetObject().ActiveInHierarchy());
    const auto slots = engine::FindComponents<DailyQuestItemContainer>();
    DailyQuestItemContainer& first = *slots.front();
    PlayerSpawnPointController::WarpPlayer(first.ZonePoint());
    ASSERT_TRUE(RunUntil([&first] { return first.Item()->IsInUse(); }, 3));
    RunFor(1);

    const auto rectOf = [](const engine::Component& part) {
        return support::ScreenRectOf(*part.GetObject().GetComponent<engine::UiRect>());
    };
    for (const auto& [width, height] : {std::pair(540, 960), {450, 1050}, {768, 1024}}) {
        engine::Screen::SetSize(width, height);
        RunFor(0.2f);
        const std::string size = fmt::format("{}x{}", width, height);
        const engine::Vector2 screen(static_cast<float>(width), static_cast<float>(height));
        std::vector<engine::Rect> others{rectOf(*engine::FindComponent<QuestTapButton>()),
                                         rectOf(*engine::FindComponent<DailyQuestExitButton>())};
        for (const engine::Rect& share : support::HudCover())
            others.push_back({share.min * screen, share.max * screen});
        // The button and the crossed-out capsule on its shoulder.
        for (const engine::Transform* part : {&skip.GetTransform(), skip.GetTransform().Find("Forfeit").Get()}) {
            const engine::Rect rect = support::ScreenRectOf(*engine::UiRect::Of(part));
            EXPECT_GE(rect.min.x, 0) << size;
            EXPECT_LE(rect.max.x, screen.x) << size;
            for (const engine::Rect& other : others) EXPECT_FALSE(support::Overlap(rect, other)) << size;
        }
    }
    engine::Screen::SetSize(540, 960);
    RunFor(0.2f);

    const int capsules = IdleInventory::TotalCapsule();
    Tap(skip);
    RunFor(2);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.Item()->IsInUse());
    EXPECT_FALSE(Flag("training_station_in_use"));
    EXPECT_FALSE(skip.GetObject().ActiveInHierarchy());
    EXPECT_EQ(IdleInventory::TotalCapsule(), capsules);
    for (std::size_t i = 1; i < slots.size(); ++i) EXPECT_FALSE(slots[i]->IsCompleted()) << i;
}

// In the very first training the hand shows the new player the button to hold, and no offer to skip that work stands
// beside it; once his first station is done the hand is gone, and at the next station the offer shows as it does in
// every later training.
TEST_F(TrainingYardTest, TheFirstTrainingsHandKeepsTheSkipAwayWhileItShows) {
    Enter(0);
    const auto& skip = *engine::FindComponent<DailyQuestCompleteButton>(engine::Inactive::Include);
    const auto& hand = *engine::FindComponent<BasicTutorialHand>(engine::Inactive::Include);
    const auto slots = engine::FindComponents<DailyQuestItemContainer>();
    const auto take = [this](DailyQuestItemContainer& slot) {
        PlayerSpawnPointController::WarpPlayer(slot.ZonePoint());
        return RunUntil([&slot] { return slot.Item()->IsInUse(); }, 3);
    };

    ASSERT_TRUE(take(*slots[0]));
    RunFor(1);
    EXPECT_TRUE(hand.GetObject().ActiveInHierarchy());
    EXPECT_TRUE(engine::FindComponent<QuestTapButton>()->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(skip.GetObject().ActiveInHierarchy());

    // The station is finished as if by its work.
    ASSERT_TRUE(DailyQuestItemActionListener::TryCompleteCurrentWork());
    ASSERT_TRUE(RunUntil([this] { return !Flag("training_station_in_use"); }, 3));
    EXPECT_FALSE(hand.GetObject().ActiveSelf());
    ASSERT_TRUE(take(*slots[1]));
    RunFor(1);
    EXPECT_TRUE(skip.GetObject().ActiveInHierarchy());
}

// Once the reward panel has closed, the arrows lead the player to the way out; only the first close does so.
TEST_F(TrainingYardTest, TheFirstCloseOfTheRewardPanelShowsTheWayOut) {
    Enter(0);
    RunFor(1);
    EXPECT_EQ(Arrow(), "");
    QuestRewardController::OnPanelHide.Raise();
    RunFor(0.5f);
    EXPECT_EQ(Arrow(), "TrainingExit");

    Onboarding::Instance()->HideArrows();
    RunFor(0.5f);
    ASSERT_EQ(Arrow(), "");
    QuestRewardController::OnPanelHide.Raise();
    RunFor(0.5f);
    EXPECT_EQ(Arrow(), "");
}

}  // namespace
}  // namespace game
