#include "foundation/saving/persist_manager.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_data.h"
#include "minigames/daily_training/daily_quest_ui_handler.h"
#include "support/quest_test.h"

namespace game {
namespace {

class SchedulePlacementTest : public support::QuestTest {};

TEST_F(SchedulePlacementTest, APrisonHasASchedulePerLoadWhichTheShippedTrainingsSwitchOn) {
    engine::WallClock::Set(engine::DateTime(2026, 5, 4, 18));
    Boot();
    ASSERT_TRUE(DailyQuestController::Data().Enabled());
    ASSERT_TRUE(DailyQuestController::HasInstance());
    const engine::Ref<DailyQuestController> first = DailyQuestController::Instance();
    EXPECT_TRUE(first->IsQuestReady()) << "a new player's first training is ready";
    EXPECT_TRUE(DailyQuestUIHandler::IsReady());
    EXPECT_FALSE(Flag("trainings_done"));

    first->Claim();
    EXPECT_FALSE(DailyQuestUIHandler::IsReady());
    GoTo(SceneType::Dig);
    ASSERT_TRUE(RunUntil(SceneLoader::IsLevelLoaded));
    EXPECT_FALSE(first) << "the schedule ends with its level";
    ASSERT_TRUE(DailyQuestController::HasInstance());
    EXPECT_EQ(DailyQuestController::Instance()->SaveData().completeCount, 1);
    EXPECT_FALSE(DailyQuestController::Instance()->IsQuestReady());

    engine::WallClock::Advance(engine::TimeSpan::FromHours(DailyQuestController::Data().nextQuestHours));
    EXPECT_FALSE(DailyQuestController::Instance()->IsQuestReady());
    engine::WallClock::Advance(engine::TimeSpan::FromMinutes(1));
    EXPECT_TRUE(DailyQuestController::Instance()->IsQuestReady());
    engine::WallClock::UseDeviceClock();
}

}  // namespace
}  // namespace game
