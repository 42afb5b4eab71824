#include "content/scenes/day_cycle.h"
#include "engine/storage/save_store.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "firstplay/tutorials/level_food_on_boarding_handler.h"
#include "idle/economy/resource_item.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "platform/analytics/analytics_service.h"
#include "platform/analytics/design_events.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "prison/money/currency_spawner.h"
#include "quests/canteen/customer_desk_controller.h"
#include "quests/canteen/customer_seat.h"
#include "quests/canteen/food_producer.h"
#include "quests/cleaning/dirty_table_area.h"
#include "support/tutorial_test.h"

namespace game {
namespace {

/// The shipped canteen on a day of its quest. The test carries the food and the plates; the player stands aside
/// unless he collects money or wipes a table.
class CanteenTutorialTest : public support::TutorialTest {
protected:
    enum Step { kTakeSoup, kServeSoup, kTakeHotdog, kServeHotdog, kCollectMoney, kCleanTable, kCarryPlates, kEnd };

    void Enter(Quests quests = {{.id = "food", .count = 50}}, bool tutorialDone = false) {
        BootFor([](content::Level& level) { content::AddDayCycle(level); });
        Persist().SetIsFoodOnBoardingDone(tutorialDone);
        StartDay(std::move(quests));
        GoTo(SceneType::Food);
        StandAside();
    }
    /// Off the exit and out of every storage's reach.
    static void StandAside() { PlayerSpawnPointController::WarpPlayer({-5.5f, 0, 5}); }

    static LevelFoodOnBoardingHandler& Room() { return *engine::FindComponent<LevelFoodOnBoardingHandler>(); }
    static int Step() { return Room().Index(); }
    static std::vector<engine::Ref<CustomerSeat>> OpenSeats() { return CustomerDeskController::Instance()->Seats(); }

    static std::string ArrowParent() {
        const OnboardingArrow& arrow = *Onboarding::Instance()->items->worldArrow;
        return arrow.target->GetObject().GetTransform().Parent()->GetObject().Name();
    }
    static std::vector<std::string> ServiceTutorialEvents() {
        std::vector<std::string> names;
        for (const auto& call : platform::AnalyticsService::Local().calls.Of("LogEvent")) {
            if (call[0].find("_tut_") != std::string::npos) names.push_back(call[0]);
        }
        return names;
    }

    static Storage& Soup() { return *Room().soupProducer->outputStorage; }
    static Storage& HotDogs() { return *Room().hotdogProducer->outputStorage; }

    /// The first four steps, done as asked.
    void ServeTheFirstPortions() {
        RunFor(1);
        Drop(Take(Soup()), *Room().soupStorage);
        Drop(Take(HotDogs()), *Room().hotdogStorage);
        ASSERT_EQ(Step(), kCollectMoney);
    }

    /// Keeps both counters stocked while the diners come, until the condition holds.
    [[nodiscard]] bool CookUntil(const std::function<bool()>& condition, float seconds) {
        return RunUntil(
            [&] {
                for (auto [from, to] :
                     {std::pair(&Soup(), &*Room().soupStorage), {&HotDogs(), &*Room().hotdogStorage}}) {
                    if (from->HasItem() && !to->IsFull())
                        to->StartRoutine(to->AddItem(from->TakeLastItem(), 0.05f, ProduceMethod::JumpOut));
                }
                return condition();
            },
            seconds);
    }

    /// A seat of the first desk with a plate left on it.
    static engine::Ref<CustomerSeat> SeatWithPlate() {
        for (const auto& seat : OpenSeats()) {
            if (seat->trashOutputStorage->HasItem()) return seat;
        }
        return {};
    }
    /// The seat behind which the arrows end.
    static engine::Ref<CustomerSeat> SeatAtArrow() {
        const engine::Vector3 target = Onboarding::Instance()->items->worldArrow->target->Position();
        for (const auto& seat : OpenSeats()) {
            if (engine::Distance(seat->trashOutputStorage->GetTransform().Position(), target) < 0.01f) return seat;
        }
        return {};
    }
};

TEST_F(CanteenTutorialTest, LeadsFromKitchenToCounterToMoneyToTableToPlateCleanerAndEndsWithTheQuest) {
    Enter();
    EXPECT_EQ(Arrow(), "");
    RunFor(1);
    EXPECT_TRUE(IsShowing());
    EXPECT_EQ(Arrow(), "Output");
    EXPECT_EQ(ArrowParent(), "SoupStation");

    // Each portion moves the arrow on, from where it is taken to where it goes.
    const struct {
        Storage& from;
        Storage& to;
        std::string counter;
        std::string nextStation;
    } portions[] = {{Soup(), *Room().soupStorage, "SoupCounter", "HotDogStation"},
                    {HotDogs(), *Room().hotdogStorage, "HotDogCounter", ""}};
    for (const auto& portion : portions) {
        ResourceItem& item = Take(portion.from);
        EXPECT_EQ(Arrow(), portion.counter);
        Drop(item, portion.to);
        if (portion.nextStation.empty()) {
            EXPECT_EQ(Arrow(), "");
        } else {
            EXPECT_EQ(Arrow(), "Output");
            EXPECT_EQ(ArrowParent(), portion.nextStation);
        }
    }
    ASSERT_EQ(Step(), kCollectMoney);

    // The first bill brings the camera and the arrow to the money, which the player collects.
    ASSERT_TRUE(CookUntil([] { return Arrow() == "Money"; }, 60));
    EXPECT_TRUE(IsShowing());
    RunFor(1);
    PlayerSpawnPointController::WarpPlayer(Room().currencySpawner->GetTransform().Position());
    ASSERT_TRUE(RunUntil([] { return Step() == kCleanTable; }, 5));
    EXPECT_EQ(Arrow(), "");
    StandAside();

    // Nothing more is asked until the diners find every seat taken; then a table that wants clearing is shown.
    ASSERT_TRUE(CookUntil([] { return Arrow() != ""; }, 120));
    EXPECT_EQ(Arrow(), "TableMark");
    EXPECT_TRUE(IsShowing());
    const engine::Ref<CustomerSeat> seat = SeatAtArrow();
    ASSERT_TRUE(seat);
    ASSERT_TRUE(seat->trashOutputStorage->HasItem());

    // Given a flight of its own, the plate cleaner's group flies it ahead of the camera show under its id.
    std::vector<std::string> flights;
    IdleShowGroup& plates = Room().boardingPlateCleanerShowGroup;
    plates.showData = {{.target = seat->sitPoint}};
    plates.showDuration = 0.5f;
    plates.onShowCompleted->Add(&Room(), [&] { flights.push_back("group"); });
    const auto& cameraShows = Onboarding::Instance()->items->camController;
    cameraShows->GetCameraShowData(plates.id)->onShowCompleted->Add(&Room(), [&] { flights.push_back(plates.id); });

    // Cleared and wiped, the seat is free again, and the plate is for the plate cleaner.
    ResourceItem& plate = Take(*seat->trashOutputStorage);
    EXPECT_EQ(Step(), kCleanTable);
    PlayerSpawnPointController::WarpPlayer(seat->trashOutputStorage->GetTransform().Position());
    ASSERT_TRUE(RunUntil([] { return Step() == kCarryPlates; }, 5));
    EXPECT_EQ(Arrow(), "PlateCleaner");
    EXPECT_TRUE(IsShowing());
    ASSERT_TRUE(RunUntil([&] { return flights.size() == 2; }, 20));
    EXPECT_THAT(flights, testing::ElementsAre("group", "plate_cleaner"));
    StandAside();
    Drop(plate, *Room().dirtyPlateStorage[0]);
    EXPECT_EQ(Step(), kEnd);
    EXPECT_EQ(Arrow(), "");
    EXPECT_FALSE(Persist().IsFoodOnBoardingDone());

    Controller().SkipQuest("rewarded");
    EXPECT_TRUE(Persist().IsFoodOnBoardingDone() && Flag("food_tutorial_done"));
    EXPECT_EQ(Arrow(), "CanteenExit");
    EXPECT_THAT(TutorialEvents(), testing::ElementsAre("block_a:canteen:tutorial:free:complete"));
}

TEST_F(CanteenTutorialTest, EveryVisitStartsAgainAtTheFirstStepAfterASecond) {
    Enter();
    RunFor(1);
    Drop(Take(Soup()), *Room().soupStorage);
    ASSERT_EQ(Step(), kTakeHotdog);
    EXPECT_EQ(engine::SaveStore::LoadOrDefault("food_boarding", "OnboardingData", 0), kTakeHotdog);

    GoTo(SceneType::Dig);
    GoTo(SceneType::Food);
    StandAside();
    EXPECT_EQ(Step(), kTakeSoup);
    EXPECT_EQ(Arrow(), "");
    EXPECT_FALSE(IsShowing());
    RunFor(1);
    EXPECT_EQ(Step(), kTakeSoup);
    EXPECT_TRUE(IsShowing());
    EXPECT_EQ(ArrowParent(), "SoupStation");
    Take(Soup());
    EXPECT_EQ(Step(), kServeSoup);
}

TEST_F(CanteenTutorialTest, AQuestDoneMidwayEndsTheTutorialAtOnceAndShowsTheWayBack) {
    Enter();
    Persist().SetIsLaundryOnBoardingDone(true);
    RunFor(1);
    Drop(Take(Soup()), *Room().soupStorage);
    ASSERT_EQ(Step(), kTakeHotdog);

    Controller().SkipQuest("rewarded");
    EXPECT_TRUE(Persist().IsFoodOnBoardingDone() && Flag("food_tutorial_done"));
    EXPECT_TRUE(IsShowing());
    EXPECT_EQ(Arrow(), "CanteenExit");
    // With the dig's and the laundry's done, all are; both names suit the second service, which refuses none.
    EXPECT_THAT(TutorialEvents(), testing::ElementsAre("block_a:canteen:tutorial:free:complete",
                                                       "block_a:tutorial_all:tutorial:free:complete"));
    EXPECT_THAT(ServiceTutorialEvents(), testing::ElementsAre("A_canteen_tut_free_done", "A_tutall_tut_free_done"));

    // The steps are over.
    Take(HotDogs());
    EXPECT_EQ(Step(), kTakeHotdog);
    EXPECT_EQ(Arrow(), "CanteenExit");
}

TEST_F(CanteenTutorialTest, APlateBroughtToTheCleanerEarlyLeavesTheTableAndPlatesUnshown) {
    Enter();
    ServeTheFirstPortions();
    ASSERT_TRUE(CookUntil([] { return SeatWithPlate(); }, 60));
    Drop(Take(*SeatWithPlate()->trashOutputStorage), *Room().dirtyPlateStorage[0]);
    EXPECT_EQ(Step(), kCollectMoney);

    ASSERT_TRUE(RunUntil([] { return Arrow() == "Money"; }, 5));
    PlayerSpawnPointController::WarpPlayer(Room().currencySpawner->GetTransform().Position());
    ASSERT_TRUE(RunUntil([] { return Step() == kCleanTable; }, 5));
    StandAside();

    int seatsFull = 0;
    CustomerDeskController::OnSeatsFull.Add(&Room(), [&] { ++seatsFull; });
    ASSERT_TRUE(CookUntil([&] { return seatsFull > 0; }, 120));
    RunFor(2);
    EXPECT_EQ(Arrow(), "");
    EXPECT_FALSE(IsShowing());

    // A table cleared then is no step either.
    const engine::Ref<CustomerSeat> seat = SeatWithPlate();
    ASSERT_TRUE(seat);
    Take(*seat->trashOutputStorage);
    seat->dirtyTableArea->Clean();
    RunFor(1);
    EXPECT_EQ(Step(), kCleanTable);
    EXPECT_EQ(Arrow(), "");
}

TEST_F(CanteenTutorialTest, ADoneTutorialShowsNothingAndCountsNothing) {
    Enter({{.id = "food", .count = 50}}, true);
    EXPECT_TRUE(Flag("food_tutorial_done"));
    RunFor(2);
    EXPECT_FALSE(IsShowing());
    EXPECT_EQ(Arrow(), "");
    Drop(Take(Soup()), *Room().soupStorage);
    EXPECT_EQ(Step(), kTakeSoup);
    EXPECT_EQ(Arrow(), "");
}

// Within the first second the tutorial waits before its first show; what ends it then must call the show off.

TEST_F(CanteenTutorialTest, ASkipInTheFirstSecondCancelsTheFirstShow) {
    Enter({{.id = "food", .count = 50}, {.id = "mop", .count = 90}});
    ASSERT_EQ(Arrow(), "");
    Controller().SkipQuest("rewarded");
    RunFor(2);
    EXPECT_EQ(Arrow(), "CanteenExit");
    // Taking soup is no longer a step.
    Take(Soup());
    EXPECT_EQ(Step(), kTakeSoup);
}

TEST_F(CanteenTutorialTest, LeavingInTheFirstSecondCancelsTheFirstShow) {
    Enter();
    ASSERT_EQ(Arrow(), "");
    GoTo(SceneType::Dig);
    RunFor(2);
    // The prison here has no arrows of its own: a late show would fault on them, or on the canteen's stations.
    EXPECT_EQ(TakeFaults(), 0);
}

}  // namespace
}  // namespace game
