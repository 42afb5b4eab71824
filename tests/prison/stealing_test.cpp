#include "content/templates/stealing.h"

#include "content/economy/currencies.h"
#include "foundation/bars/fill_bar_controller.h"
#include "idle/economy/idle_inventory.h"
#include "prison/npc/guard_brain.h"
#include "prison/stealing/currency_stealer.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_data_asset.h"
#include "quests/core/quest_item.h"
#include "support/prison_life_test.h"

namespace game {
namespace {

using engine::Vector3;

constexpr Vector3 kAway{-40, 0, 24};

/// A day whose first quest is to steal, with guards who carry 10 money for 1 second's work. Nobody else is about.
class StealingTest : public support::PrisonLifeTest {
protected:
    void BeginQuest(int purses) {
        Begin(false, [=] {
            Persist().ClearQuestData();
            Persist().AddQuestData("StealCurrency", QuestData(QuestType::StealCurrency, 0, 0, purses, false, 0));
            Persist().AddQuestData("Mop", QuestData(QuestType::Mop, 0, 0, 50, false, 1));
            StealQuestData& data = content::Purses();
            data.stealPool[data.guardian] = {{1, {{content::currencies::Get("money"), 10}}}};
        });
        ASSERT_TRUE(RunUntil([] { return Purse(0).IsInteractable(); }));
        for (const auto& npc : engine::FindComponents<PrisonLevelBrain>()) Pin(*npc, kAway);
        Player().agent->Warp(kCorridor);
        RunFor(0.1f);
    }

    static QuestCurrencyCarrier& Purse(size_t guard) { return *Level().activeGuards.at(guard)->questCurrencyCarrier; }
    static void Bring(size_t guard) { Level().activeGuards.at(guard)->WarpAgent(kCorridor + engine::kRight); }
    static void SendAway(size_t guard) { Level().activeGuards.at(guard)->WarpAgent(kAway); }
    static QuestData Quest() { return QuestController::GetQuestWithType(QuestType::StealCurrency)->second; }
};

TEST_F(StealingTest, ABrokenOffTheftDrainsAndAFinishedOnePaysAndCounts) {
    BeginQuest(2);
    Bring(0);
    RunFor(0.8f);
    EXPECT_NEAR(Purse(0).Indicator().fillBarController->FillAmount(), 0.2f, 0.05f);
    SendAway(0);
    RunFor(0.2f);
    EXPECT_NEAR(Purse(0).Duration(), 0.8f - 0.2f * 2.2f, 0.1f);

    Bring(0);
    RunFor(0.8f);
    EXPECT_FALSE(Purse(0).IsInteractable());
    EXPECT_FALSE(Purse(0).Indicator().GetObject().ActiveSelf());
    RunFor(4);
    EXPECT_EQ(IdleInventory::TotalMoney(), 10);
    EXPECT_EQ(Quest().count, 1);
}

TEST_F(StealingTest, APurseTooManyIsPaidButNotCounted) {
    BeginQuest(1);
    int completions = 0;
    QuestItem::onQuestCompleted.Add([&] { ++completions; });
    std::vector<float> reports;
    QuestItem::OnProgressUpdate.Add([&](float progress, const QuestData& quest) {
        if (quest.questType == QuestType::StealCurrency) reports.push_back(progress);
    });

    Bring(0);
    Bring(1);
    RunFor(5);
    EXPECT_EQ(IdleInventory::TotalMoney(), 20);
    EXPECT_EQ(Quest().count, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(reports, testing::ElementsAre(1.0f));
    EXPECT_FALSE(Purse(2).IsInteractable()) << "the quest is over";
}

TEST_F(StealingTest, ARingThatWasSwitchedOffRobsNobodyFromAfar) {
    BeginQuest(2);
    Bring(0);
    RunFor(0.5f);
    ASSERT_TRUE(Purse(0).IsStealing);

    CurrencyStealer& ring = *Player().GetComponentInChildren<CurrencyStealer>();
    ring.SetState(false);
    SendAway(0);
    Step(2);
    ring.SetState(true);
    RunFor(2);
    EXPECT_EQ(Purse(0).Duration(), 0);
    EXPECT_EQ(Quest().count, 2);
}

}  // namespace
}  // namespace game
