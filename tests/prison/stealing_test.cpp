/*
 * Plays out thefts from guards' purses and checks the timing, the pay and the quest's count, then
 * compares the daily quest lists with the number of purses the prison offers. In the theft tests
 * everyone is pinned far away and single guards are warped next to the player, so nearness alone
 * starts or breaks off a theft. A quest's count runs downwards, from the purses asked for to 0.
 * Purses are open while a stealing quest is unfinished, which is why both fixtures write one into
 * the saved data before anything is measured.
 */
#include "content/templates/stealing.h"

#include "content/economy/currencies.h"
#include "content/quests/quest_lists.h"
#include "digging/level/prison_level_data.h"
#include "foundation/bars/fill_bar_controller.h"
#include "idle/economy/idle_inventory.h"
#include "prison/npc/guard_brain.h"
#include "prison/stealing/currency_carrier.h"
#include "prison/stealing/currency_stealer.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_data_asset.h"
#include "quests/core/quest_item.h"
#include "support/prison_life_test.h"

namespace game {
namespace {

using engine::Vector3;

// Far enough from the corridor that a guard sent here is out of the player's reach.
constexpr Vector3 kAway{-40, 0, 24};

/// A day whose first quest is to steal, with guards who carry 10 money for 1 second's work. Nobody else is about.
class StealingTest : public support::PrisonLifeTest {
protected:
    void BeginQuest(int purses) {
        Begin(false, [=] {
            Persist().ClearQuestData();
            Persist().AddQuestData("StealCurrency", QuestData(QuestType::StealCurrency, 0, 0, purses, false, 0));
            // A second quest keeps the day going once the theft quest is done.
            Persist().AddQuestData("Mop", QuestData(QuestType::Mop, 0, 0, 50, false, 1));
            StealQuestData& data = content::Purses();
            // Replaces the guardians' whole pool with one entry, so that each theft has a known
            // length and pay.
            data.stealPool[data.guardian] = {{1, {{content::currencies::Get("money"), 10}}}};
        });
        // Purses open some time after the start, and a guard brought along earlier would have
        // nothing to steal.
        ASSERT_TRUE(RunUntil([] { return Purse(0).IsInteractable(); }));
        // The others are sent off before the player arrives, so no theft can begin until a test
        // brings a guard.
        for (const auto& npc : engine::FindComponents<PrisonLevelBrain>()) Pin(*npc, kAway);
        Player().agent->Warp(kCorridor);
        RunFor(0.1f);
    }

    static QuestCurrencyCarrier& Purse(size_t guard) { return *Level().activeGuards.at(guard)->questCurrencyCarrier; }
    static void Bring(size_t guard) { Level().activeGuards.at(guard)->WarpAgent(kCorridor + engine::kRight); }
    static void SendAway(size_t guard) { Level().activeGuards.at(guard)->WarpAgent(kAway); }
    // Returns a copy, so it has to be called again after each step to see a new count. The quest
    // must exist, as the search result is dereferenced unchecked; a finished one is still found.
    static QuestData Quest() { return QuestController::GetQuestWithType(QuestType::StealCurrency)->second; }
};

TEST_F(StealingTest, ABrokenOffTheftDrainsAndAFinishedOnePaysAndCounts) {
    BeginQuest(2);
    Bring(0);
    RunFor(0.8f);
    // The bar shows what is left: 0.8 of 1 second's work leaves 0.2.
    EXPECT_NEAR(Purse(0).Indicator().fillBarController->FillAmount(), 0.2f, 0.05f);
    SendAway(0);
    RunFor(0.2f);
    // Progress drains at 2.2 times real time, so 0.2 seconds away cost 0.44 and leave about 0.36.
    EXPECT_NEAR(Purse(0).Duration(), 0.8f - 0.2f * 2.2f, 0.1f);

    Bring(0);
    // The remaining 0.36 and another 0.8 pass the full second. From zero, 0.8 would not be enough,
    // so this also shows that the progress was kept.
    RunFor(0.8f);
    EXPECT_FALSE(Purse(0).IsInteractable());
    EXPECT_FALSE(Purse(0).Indicator().GetObject().ActiveSelf());
    // The purse closes at once, but the money and the count are given time to arrive.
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
        // Filtered by type, because the event reports progress for other quests as well.
        if (quest.questType == QuestType::StealCurrency) reports.push_back(progress);
    });

    Bring(0);
    // Both thefts run side by side, so the second finishes although the first has already met the
    // target of one. It pays its 10, but the count stops at 0 and completion is reported once.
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
    // The guard leaves while the ring is off, so a ring that still held on to him would go on
    // robbing him after it is switched back on.
    ring.SetState(false);
    SendAway(0);
    Step(2);
    ring.SetState(true);
    // Long enough for either outcome: a theft that went on would finish its second, and one that
    // was dropped drains its 0.5 in about 0.23 seconds.
    RunFor(2);
    EXPECT_EQ(Purse(0).Duration(), 0);
    EXPECT_EQ(Quest().count, 2);
}

/// A gang member who has joined carries no purse: once the gang is won, only the guards and the inmates outside it
/// are left to rob.
class PurseDaysTest : public support::PrisonLifeTest, public testing::WithParamInterface<int> {
protected:
    /// Cells 1 to `lastWon` won, and the player living in the last of them.
    void BeginWon(int lastWon) {
        Begin(false, [=] {
            game::PrisonLevelData& prison = Persist().PrisonLevelData();
            prison.clearedRooms.clear();
            // For 4 this saves the rooms 1, 2, 3 and 4 as cleared and makes 4 the player's own.
            for (int cell = 1; cell <= lastWon; ++cell) prison.clearedRooms.push_back(cell);
            prison.roomIndex = lastWon;
            Persist().ClearQuestData();
            Persist().AddQuestData("StealCurrency", QuestData(QuestType::StealCurrency, 0, 0, 1, false, 0));
        });
        RunFor(2);
    }

    static int Carriers() {
        // Counts open purses, not carriers: one whose purse is closed does not help to finish a
        // quest.
        return static_cast<int>(std::ranges::count_if(engine::FindComponents<QuestCurrencyCarrier>(),
                                                      [](const auto& carrier) { return carrier->IsInteractable(); }));
    }
};

// Both prisons are furnished alike: a day that asks for more purses than this can never be finished.
TEST_P(PurseDaysTest, NoDayAsksForMorePursesThanThePrisonCarries) {
    BeginWon(GetParam());
    const int carriers = Carriers();
    // Guards against a count taken too early, which would make the comparisons below fail for the
    // wrong reason.
    ASSERT_GE(carriers, 4) << "the guards carry purses whatever is won";
    for (const char* level : {"dig", "dig2"}) {
        const auto& days = content::QuestList(level).dailyQuestsList;
        for (size_t day = 0; day < days.size(); ++day) {
            for (const QuestReferences& quest : days[day].quests) {
                if (quest.id != "steal") continue;
                // Days are numbered from 1 in the message, while the list starts at 0.
                EXPECT_LE(quest.count, carriers) << level << " day " << day + 1;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GangWon, PurseDaysTest, testing::Values(4, 5));

}  // namespace
}  // namespace game
