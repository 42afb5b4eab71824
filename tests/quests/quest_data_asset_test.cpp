/*
 * Checks which list of daily quests is chosen for a day, from the asset's own lists or from the
 * remote ones. Each test list carries its number as a quest count, so walking the day counter over
 * a range yields a readable row of list numbers. The default list has a count of -1, which makes a
 * fallback stand out.
 */
#include "quests/core/quest_data_asset.h"

#include "content/quests/quest_lists.h"
#include "foundation/remote/prison_remote_config.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class QuestDataAssetTest : public support::GameTest {
protected:
    QuestDataAssetTest() {
        asset.questTypes = content::QuestList("dig").questTypes;
        asset.defaultDailyQuests = {{{.id = "mop", .count = -1}}};
    }

    /// Each list is told by its quest's count, which is its number.
    void SetLists(int count) {
        asset.dailyQuestsList.clear();
        for (int number = 1; number <= count; ++number)
            asset.dailyQuestsList.push_back({{{.id = "mop", .count = number}}});
    }

    std::vector<int> ListsOfDays(int first, int last) {
        std::vector<int> numbers;
        for (int day = first; day <= last; ++day) {
            Persist().SetDayCount(day);
            // at() throws if a chosen list has no quests, so an empty list can't pass unnoticed.
            numbers.push_back(asset.GetDailyQuests().quests.at(0).count);
        }
        return numbers;
    }

    QuestDataAsset& asset = engine::Assets::Create<QuestDataAsset>("Test");
};

TEST_F(QuestDataAssetTest, ListsRepeatWithoutTheLast) {
    SetLists(5);
    // Days 1 to 4 read lists 1 to 4. From day 5 the index is the day modulo 4: day 5 gives index
    // 1, list 2, and day 8 gives index 0, list 1. List 5 does not come up.
    EXPECT_THAT(ListsOfDays(0, 9), ElementsAre(1, 1, 2, 3, 4, 2, 3, 4, 1, 2));
    asset.clamp = true;
    // With clamp, list 1 is replaced by list 2, on day 8 as well as at the start.
    EXPECT_THAT(ListsOfDays(0, 9), ElementsAre(2, 2, 2, 3, 4, 2, 3, 4, 2, 2));
    SetLists(1);
    // A single list is used although it is also the last; with no list at all the default steps
    // in.
    EXPECT_THAT(ListsOfDays(0, 2), ElementsAre(1, 1, 1));
    SetLists(0);
    EXPECT_THAT(ListsOfDays(0, 1), ElementsAre(-1, -1));
}

TEST_F(QuestDataAssetTest, RemoteListsApplyWholeOrNotAtAll) {
    SetLists(5);
    SetRemote(R"({"daily_quest_data_dig2": [
        {"quests": [{"id": "laundry", "count": 50}]}, {"quests": []}, null, {}, {"quests": [{"id": "steal"}]}]})");
    EXPECT_THAT(ListsOfDays(1, 4), ElementsAre(1, 2, 3, 4));

    asset.useRemote = true;
    // Empty, null and bare entries are valid but hold no quests, so their days use the default
    // without shifting later days.
    EXPECT_THAT(ListsOfDays(1, 4), ElementsAre(50, -1, -1, -1));
    EXPECT_EQ(Logged("Default quest used at day: 2 use remote: true"), 1);

    // Ids are case-sensitive. The bad one is in the last list, which days 1 to 4 don't read, yet
    // the whole remote set is dropped for the asset's own.
    Remote().dailyQuestList2.back().quests[0].id = "Steal";
    EXPECT_THAT(ListsOfDays(1, 4), ElementsAre(1, 2, 3, 4));
}

TEST_F(QuestDataAssetTest, ShippedDaysNameKnownKindsAndBeginWithTheMopAlone) {
    for (const char* level : {"dig", "dig2"}) {
        const QuestDataAsset& shipped = content::QuestList(level);
        EXPECT_TRUE(shipped.IsQuestDataValid(shipped.dailyQuestsList)) << level;
    }
    // The first night ends in the second day.
    Persist().SetDayCount(2);
    EXPECT_THAT(content::QuestList("dig").GetDailyQuests().quests,
                ElementsAre(testing::Field(&QuestReferences::id, "mop")));
}

}  // namespace
}  // namespace game
