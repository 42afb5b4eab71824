/*
 * Covers when a daily training becomes ready, and whether the shipped trainings can be completed
 * and paid for. The first test drives the wall clock by hand and follows one claim across a level
 * load, from the controller of the old level to that of the new one. The second loads the shipped
 * remote config without booting a level and holds each training against the station templates and
 * the economy values.
 */
#include "content/templates/training_stations.h"
#include "engine/data/asset_file.h"
#include "engine/data/json.h"
#include "foundation/saving/persist_manager.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_data.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "minigames/daily_training/daily_quest_references.h"
#include "minigames/daily_training/daily_quest_ui_handler.h"
#include "support/game_test.h"
#include "support/quest_test.h"

namespace game {
namespace {

class SchedulePlacementTest : public support::QuestTest {};

TEST_F(SchedulePlacementTest, APrisonHasASchedulePerLoadWhichTheShippedTrainingsSwitchOn) {
    // The clock is set before Boot, so the claim and the wait after it are both measured from a
    // known time.
    engine::WallClock::Set(engine::DateTime(2026, 5, 4, 18));
    Boot();
    ASSERT_TRUE(DailyQuestController::Data().Enabled());
    ASSERT_TRUE(DailyQuestController::HasInstance());
    // Kept over the level load on purpose: the reference turns false once its controller is
    // destroyed, while the completed count must reach the next controller through the save.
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

    // The wait has to be exceeded, not just reached: after exactly nextQuestHours the quest is
    // still closed, and one minute more opens it.
    engine::WallClock::Advance(engine::TimeSpan::FromHours(DailyQuestController::Data().nextQuestHours));
    EXPECT_FALSE(DailyQuestController::Instance()->IsQuestReady());
    engine::WallClock::Advance(engine::TimeSpan::FromMinutes(1));
    EXPECT_TRUE(DailyQuestController::Instance()->IsQuestReady());
    // The wall clock is shared by the whole process, so it goes back to the device's time for the
    // tests that follow.
    engine::WallClock::UseDeviceClock();
}

class ShippedTrainingsTest : public support::GameTest {};

TEST_F(ShippedTrainingsTest, EachTrainsAGroupOfTheYardAndCostsNoMoreThanItsStationsPay) {
    PrisonRemoteConfig remote;
    engine::FromJsonInto(engine::ReadAssetFile<engine::RawJson>("remote_config.json").text, remote,
                         engine::JsonForm::SnakeCase);
    const DailyQuestCollection& trainings = remote.dailyQuestCollection;
    const DailyQuestEconomyData& economy = remote.dailyQuestEconomyData;
    ASSERT_TRUE(trainings.Enabled());
    EXPECT_EQ(trainings.collection.size(), 7u);
    EXPECT_GT(economy.maxStamina, 1);
    EXPECT_GE(trainings.nextQuestHours, 2);

    const DailyQuestReferences& references = content::training::References();
    for (const DailyQuestData& training : trainings.collection) {
        SCOPED_TRACE(training.title);
        // Looked up before GetQuestWorkGroup uses the same key, so a misspelt group stops the test
        // here with its name.
        ASSERT_TRUE(references.workDictionary.Find(training.quests)) << training.quests;
        // The capsules are emptied on entering the yard, so its stations' pay is all that the player has.
        std::vector<std::string> ids;
        for (const engine::Ref<engine::Template>& station : references.GetQuestWorkGroup(training.quests).questItems) {
            ASSERT_TRUE(station);
            ids.push_back(station->Prototype().GetComponent<DailyQuestItem>()->ID());
            EXPECT_TRUE(economy.works.Find(ids.back())) << ids.back() << " has its own work values";
        }
        EXPECT_GT(training.capsuleCost, 0);
        // If the stations of a group pay 10 capsules in total, a cost of 10 passes and 11 fails,
        // since the player could never earn the last one.
        EXPECT_LE(training.capsuleCost, economy.GetTotalCapsuleAmount(ids));
        EXPECT_LE(std::ssize(training.rewards), std::ssize(trainings.defaultRewards));
    }
}

}  // namespace
}  // namespace game
