#include <algorithm>
#include <iostream>
#include <map>

#include "content/economy/currencies.h"
#include "engine/navigation/nav_agent.h"
#include "idle/customers/customer_brain.h"
#include "idle/stacks/idle_stack.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "prison/gang/gang_character_button_container.h"
#include "prison/gang/gang_indicators.h"
#include "prison/gang/gang_manager.h"
#include "quests/canteen/customer_brain_food.h"
#include "quests/canteen/customer_desk_controller.h"
#include "quests/canteen/customer_seat.h"
#include "quests/gang_workers/gang_worker.h"
#include "quests/gang_workers/gang_worker_spawner.h"
#include "quests/gang_workers/worker_world_data.h"
#include "support/quest_test.h"

namespace game {
namespace {

/// Out of everybody's way: between the last desk and the side wall, off every counter, seat and pile.
constexpr engine::Vector3 kAside{-5.6f, 0, 8.6f};
/// Longer than this in want of a seat, and a diner is stuck for good.
constexpr float kSeatlessFor = 120;
/// Longer than this before a seat is free, cleared and clean again, and it is lost. The gang leaves a seat's trash
/// while two others are free, so a seat may well wait through a few meals at the others.
constexpr float kSeatTakenFor = 240;

/// The shipped canteen after its tutorial, with two members of the gang chosen and a quest that lasts all day.
class CanteenGangTest : public support::QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        CustomerBrain::onRequestComplete.Add(this, &CanteenGangTest::OnRequestComplete);
    }
    void TearDown() override {
        CustomerBrain::onRequestComplete.RemoveAll(this);
        QuestTest::TearDown();
    }

    void Enter() {
        BootFor([](content::Level&) {});
        Persist().PrisonLevelData().clearedRooms = {1, 2, 3, 4};
        Persist().SetSelectedGangMemberId({2, 3});
        Persist().SetIsFoodOnBoardingDone(true);
        Selection().LoadData();
        StartDay({{.id = "food", .count = 500}});
        GoTo(SceneType::Food);
        PlayerSpawnPointController::WarpPlayer(kAside);
    }

    static GangCharacterSelectionController& Selection() {
        return GangManager::Instance()->gangUIController->SelectionController();
    }
    static std::vector<engine::Ref<GangWorker>> Workers() {
        return engine::FindComponent<GangWorkerSpawner>()->Workers();
    }
    static bool Carries(const GangWorker& worker) { return !worker.stacker->ownedCurrencies.empty(); }
    static bool CarriesFood(const GangWorker& worker) {
        return Carries(worker) &&
               worker.stacker->ownedCurrencies.front() != &content::currencies::Get(content::currencies::kDirtyPlate);
    }

    void OnRequestComplete(QuestType type) { served += type == QuestType::Food; }

    /// Runs for `seconds`, watching every diner and every open seat.
    void Watch(float seconds) {
        constexpr float kStep = 0.5f;
        for (float t = 0; t < seconds; t += kStep) {
            RunFor(kStep);
            _now += kStep;
            for (const auto& diner : engine::FindComponents<CustomerBrainFood>()) {
                auto& since = _seatlessSince[diner.Get()];
                if (!diner->IsWaitingForSeat()) {
                    since.reset();
                } else if (!since) {
                    since = _now;
                } else {
                    longestSeatless = std::max(longestSeatless, _now - *since);
                }
            }
            for (const auto& seat : CustomerDeskController::Instance()->Seats()) {
                auto& since = _takenSince.try_emplace(seat.Get(), _now).first->second;
                if (seat->IsAvailable()) since = _now;
                longestTaken = std::max(longestTaken, _now - since);
            }
        }
    }

    int served = 0;
    float longestSeatless = 0;
    float longestTaken = 0;

private:
    float _now = 0;
    std::map<const CustomerBrainFood*, std::optional<float>> _seatlessSince;
    std::map<const CustomerSeat*, float> _takenSince;
};

TEST_F(CanteenGangTest, TwoMembersKeepTheCanteenGoingForTenMinutesWhileThePlayerStandsAside) {
    Enter();
    ASSERT_EQ(Workers().size(), 2u);
    Watch(540);
    const int before = served;
    Watch(60);
    std::cout << "served " << served << ", longest without a seat " << longestSeatless << " s, longest seat taken "
              << longestTaken << " s\n";
    EXPECT_GE(served, 10);
    EXPECT_GT(served, before) << "the line has stopped";
    EXPECT_LT(longestSeatless, kSeatlessFor) << "a diner waited for a seat for good";
    EXPECT_LT(longestTaken, kSeatTakenFor) << "a seat never came free again";
    for (const auto& worker : Workers()) EXPECT_TRUE(worker->gangIndicatorController->IsActive());
}

TEST_F(CanteenGangTest, AMemberLetGoMidDeliveryFinishesItThenWaitsAtHisIdlePointWhileTheOtherWorksOn) {
    Enter();
    const auto workers = Workers();
    ASSERT_EQ(workers.size(), 2u);
    GangWorker& leaving = *workers[0];
    ASSERT_TRUE(RunUntil([&] { return CarriesFood(leaving); }, 60));

    // His member's button, the first one chosen.
    Selection().OnSelected(*Selection().SelectedContainers().front());
    ASSERT_EQ(Selection().SelectedContainers().size(), 1u);
    EXPECT_TRUE(leaving.isDisabled);
    EXPECT_FALSE(workers[1]->isDisabled);
    EXPECT_TRUE(Carries(leaving)) << "what he held was dropped on the spot";

    ASSERT_TRUE(RunUntil([&] { return !Carries(leaving); }, 60)) << "he never delivered what he held";
    const engine::Vector3 idle = leaving.workerWorldData->idle->Position();
    ASSERT_TRUE(RunUntil([&] { return engine::Distance(leaving.GetTransform().Position(), idle) < 0.5f; }, 30));

    const int before = served;
    for (int check = 0; check < 12; ++check) {
        RunFor(10);
        EXPECT_LT(engine::Distance(leaving.GetTransform().Position(), idle), 0.5f) << "he went back to work";
        EXPECT_FALSE(Carries(leaving));
    }
    EXPECT_GE(served - before, 2) << "the other member stopped too";
}

}  // namespace
}  // namespace game
