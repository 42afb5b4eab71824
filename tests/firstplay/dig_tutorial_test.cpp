#include "content/scenes/dig.h"
#include "content/scenes/prison/floor_plan.h"
#include "engine/storage/save_store.h"
#include "firstplay/tutorials/level_dig_on_boarding_handler.h"
#include "foundation/levels/level_references.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/room_part.h"
#include "support/quest_test.h"

namespace game {
namespace {

/// The first prison as it ships, on its first day of play.
class DigTutorialTest : public support::QuestTest {
protected:
    DigTutorialTest() {
        BootFor(content::FurnishDig);
        Persist().SetDayCount(1);
    }

    void PutPlayerAt(engine::Vector3 position) {
        PlayerBrain& player = *LevelReferences::Instance()->playerBrain;
        player.GetTransform().SetPosition(position);
        player.WarpAgent(position);
        RunFor(0.5f);
    }

    static RoomPart& FirstMine() { return *engine::FindComponent<LevelDigOnBoardingHandler>()->playerRoomMinePart; }
};

// A finished tutorial whose saved step was lost or never moved on must not shut the player out of his mine.
TEST_F(DigTutorialTest, WhenItIsDoneTheMineOpensWhateverStepWasSaved) {
    for (const int step : {0, 1, 3}) {
        engine::SaveStore::Save("dig_boarding", step, "OnboardingData");
        GoTo(SceneType::Dig);
        DayCycleManager::Instance()->StartDayRoutine(false, false, 0);
        ASSERT_TRUE(RunUntil([] { return Persist().IsNight(); }));
        PutPlayerAt(content::plan::CellAt(0).center);

        int entered = 0;
        const auto listener = FirstMine().onEnter.Add([&](RoomPartType) { ++entered; });
        PutPlayerAt(content::plan::CellAt(0).miningPoint);
        FirstMine().onEnter.Remove(listener);
        EXPECT_EQ(entered, 1) << "saved step " << step;
    }
}

}  // namespace
}  // namespace game
