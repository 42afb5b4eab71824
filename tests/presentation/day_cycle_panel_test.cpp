/*
 * Loads a level with a day cycle and its panel, then moves the night counter or raises quest
 * events and reads the panel's text and bar. The level is registered in the constructor, before a
 * test loads it.
 */
#include "presentation/panels/day_cycle_panel.h"

#include "content/art/ui_kit.h"
#include "foundation/bars/fill_bar_controller.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_item.h"
#include "support/clock_test.h"

namespace game {
namespace {

class DayCyclePanelTest : public support::ClockTest {
protected:
    DayCyclePanelTest() {
        content::RegisterLevel(SceneType::Dig, [](content::Level& level) {
            content::AddDayCycle(level);
            content::AddDayPanel(content::kit::ScreenCanvas(level.scene.Add("Canvas")));
        });
    }

    static DayCyclePanel& Panel() { return *engine::FindComponent<DayCyclePanel>(); }
    // The bar glides to a new value, so it gets 0.4 s to arrive before it is read.
    float SettledFill() {
        RunFor(0.4f);
        return Panel().dayCycleBar->FillAmount();
    }
};

TEST_F(DayCyclePanelTest, ShowsTheNightsNumberAndItsRemainder) {
    Persist().SetDayCountA(3);
    LoadNight(30);
    EXPECT_TRUE(Panel().parent->ActiveSelf());
    EXPECT_EQ(Panel().dayText->Text(), "Night 3");
    // 30 of the 120 seconds of a night remain, which is 0.25.
    EXPECT_FLOAT_EQ(SettledFill(), 0.25f);

    // A tick overrides a tween that is still running.
    Clock().SetNightCounter(120, true);
    Clock().SetNightCounter(60, false);
    EXPECT_FLOAT_EQ(SettledFill(), 0.5f);

    Clock().IncreaseDayWithDelay();
    RunFor(1.1f);
    EXPECT_EQ(Panel().dayText->Text(), "Day 4");
}

TEST_F(DayCyclePanelTest, ShowsTheWorkThatIsLeftByDay) {
    Load();
    QuestData quest;
    quest.progresion = 0.5f;
    QuestController::onQuestSelected.Raise(quest);
    EXPECT_EQ(SettledFill(), 1) << "no saved quests";

    // The first of the four quests is done and the selected one is half done, so (3 - 0.5) / 4 =
    // 0.625 remains. At progress 1 it is 2 / 4 = 0.5.
    for (int i = 0; i < 4; ++i) Persist().AddQuestData(std::to_string(i), {QuestType::Mop, 0, 0, 1, i == 0, i});
    QuestController::onQuestSelected.Raise(quest);
    EXPECT_FLOAT_EQ(SettledFill(), 0.625f);
    QuestItem::OnProgressUpdate.Raise(1, quest);
    EXPECT_FLOAT_EQ(SettledFill(), 0.5f);
    QuestController::OnDailyQuestsAlreadyCompleted.Raise();
    EXPECT_EQ(SettledFill(), 0);
}

}  // namespace
}  // namespace game
