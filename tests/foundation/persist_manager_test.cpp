/*
 * Covers the saved player record from change to disk and back. Setters change the record held by
 * PersistManager and request a save; a save is written at once, while further ones within the next
 * second are merged into a single write at its end. The cases therefore compare two views:
 * Persist() for the record in memory and Stored() for what the file holds. Others check which
 * setters save, which events they raise, and what a new manager makes of an old or damaged file.
 */
#include "foundation/saving/persist_manager.h"

#include "digging/mining/mine_tool.h"
#include "engine/storage/save_store.h"
#include "shop/skins/skin_controller.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::SaveStore;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kFile[] = "Kelvo/PersistData";

class PersistManagerTest : public support::GameTest {
protected:
    // Reads the file anew on each call and falls back to a default record, so it shows what a
    // restart would find and not what is in memory.
    static PersistData Stored() { return SaveStore::Load("PersistData", kFile, PersistData()); }

    /// Whether the change writes the file.
    bool Saves(const std::function<void()>& change) {
        // Lets the one-second wait of an earlier save run out, so that a save made by the change
        // is written immediately. Without this it could be held back, and the file would wrongly
        // seem untouched.
        RunFor(1.1f);
        SaveStore::DeleteFile(kFile);
        change();
        return SaveStore::FileExists(kFile);
    }

    // Stands in for a new run of the game. The step completes the destruction of the old manager
    // before the new one is spawned and reads the reopened folder.
    void Restart() {
        engine::Destroy(Persist().GetObject());
        Step();
        GetDataFolder().Reopen();
        Spawn<PersistManager>();
    }
};

TEST_F(PersistManagerTest, TheNextRunFindsTheWholeRecord) {
    Persist().SaveMultipleData([] {
        Persist().SetMusicEnabled(false);
        Persist().AddQuestData("Mop", QuestData(QuestType::Mop, 5, 6, 80, false, 0));
        Persist().AddQuestData("Food", QuestData(QuestType::Food, 1, 2, 3, false, 1));
        Persist().PrisonLevelData().clearedRooms = {1, 2};
        Persist().SlapSaveData().RemoveEntryTicket();
        Persist().QuestSaveData().Claim();
    });
    // The comparison covers the whole serialised record, so a field that is lost in saving or
    // loading is noticed without a check of its own.
    const std::string record = engine::ToJson(Persist().data);

    Restart();
    EXPECT_EQ(engine::ToJson(Persist().data), record);
    EXPECT_FALSE(Persist().MusicEnabled());
    // Mop was added before Food and must still come first after loading, so the quests keep the
    // order of insertion and are not sorted by name.
    EXPECT_EQ(Persist().Questdata().begin()->second.maxCount, 80);
    EXPECT_EQ(Persist().QuestSaveData().completeCount, 1);
    EXPECT_TRUE(SaveStore::IsEncrypted(kFile));
}

TEST_F(PersistManagerTest, AnOlderRecordGetsDefaultsForWhatItLacks) {
    // Both kinds of gap are present: fields that are absent, such as the level, and fields that
    // are null. The block list shows that what is there survives.
    SaveStore::SaveRawText(R"({"PersistData":{"destroyedBlocks":[4,7],"prisonLevelData":null,"currentSkinId":null}})",
                           kFile);
    Restart();
    EXPECT_EQ(Persist().CurrentLevel(), 1);
    EXPECT_EQ(Persist().CurrentSkinId(), "andy");
    EXPECT_THAT(Persist().LogString(), testing::StartsWith("PRISON LEVEL DATA\nRoom Index: 0\n"));
    EXPECT_THAT(Persist().LogString(), testing::EndsWith("\nDestroyed blocks: 4, 7"));
}

TEST_F(PersistManagerTest, ChangesWithinASecondAreWrittenOnceAtItsEnd) {
    // The first change, to level 2, is written at once. The nine after it fall into the wait and
    // share one write, which must hold the last value, 11.
    for (int level = 2; level <= 11; ++level) Persist().SetCurrentLevel(level);
    RunFor(0.9f);
    EXPECT_EQ(Stored().currentLevel, 2);
    RunFor(0.2f);
    EXPECT_EQ(Stored().currentLevel, 11);

    Persist().SetCurrentLevel(12);
    EXPECT_EQ(Stored().currentLevel, 12) << "the trailing write starts no new wait";
}

TEST_F(PersistManagerTest, ATrailingSaveIsWrittenInAPauseAndOnFocusLossOrQuit) {
    // Time is stopped, so a wait measured in game time could not run out and the last change would
    // be at risk.
    engine::Time::SetScale(0);
    Persist().SetCurrentLevel(2);
    Persist().SetCurrentLevel(3);
    EXPECT_EQ(Stored().currentLevel, 2);
    Step();
    EXPECT_EQ(Stored().currentLevel, 3) << "a paused game's wait never ends";

    engine::Time::SetScale(1);
    Persist().SetCurrentLevel(4);
    // No step runs between the change and the check, so the write cannot be left to a later frame.
    // The same holds for quitting below.
    GetWorld().SetFocus(false);
    EXPECT_EQ(Stored().currentLevel, 4);

    Persist().SetCurrentLevel(5);
    GetWorld().Quit();
    EXPECT_EQ(Stored().currentLevel, 5);
    Persist().SetCurrentLevel(6);
    EXPECT_EQ(Stored().currentLevel, 6) << "a change made by a later quit callback";
}

TEST_F(PersistManagerTest, OnlyRealChangesOfListsAndIdsSave) {
    PersistManager& persist = Persist();
    int idChanges = 0;
    SkinController::OnSkinIdChanged.Add([&] { ++idChanges; });
    MineTool::OnMineToolIdChanged.Add([&] { ++idChanges; });
    // Written straight to the field, past the setter, so that this preparation raises no event.
    persist.data.currentSkinId = "";

    EXPECT_TRUE(Saves([&] { persist.TryAddDestroyedBlockId(3); }));
    EXPECT_TRUE(Saves([&] { persist.SetCurrentEquippedToolId("drill"); }));
    // Some of these calls repeat the present state: 3 is already listed, 9 is not there to remove,
    // and the drill is in hand. Setting the gold list and adding a gem must not start a write by
    // themselves either.
    EXPECT_FALSE(Saves([&] {
        persist.TryAddDestroyedBlockId(3);
        persist.TryRemoveDestroyedBlockId(9);
        persist.SetCollectedGoldBlocks({1});
        persist.TryAddCollectedGolds(1);
        persist.AddDiscoveredGem("ruby");
        persist.SetCurrentSkinId("andy");
        persist.SetCurrentEquippedToolId("drill");
    }));
    EXPECT_TRUE(Saves([&] { persist.TryRemoveDestroyedBlockId(3); }));
    EXPECT_TRUE(Saves([&] { persist.SetCurrentSkinId("chef"); }));
    // One event for the drill and one for the chef skin; the calls that repeated an id must have
    // stayed silent.
    EXPECT_EQ(idChanges, 2);
}

TEST_F(PersistManagerTest, OptionsAlwaysAnnounceAndQuestsOnlyWhenKnown) {
    std::vector<SettingOptionType> options;
    PersistManager::OnGameSettingChanged.Add([&](SettingOptionType option) { options.push_back(option); });
    Persist().SetSoundsEnabled(true);
    Persist().SetHapticsEnabled(false);
    EXPECT_THAT(options, ElementsAre(SettingOptionType::Audio, SettingOptionType::Vibration));

    std::vector<float> progress;
    PersistManager::OnQuestPersistDataUpdated.Add([&](float share, QuestData) { progress.push_back(share); });
    QuestData quest(QuestType::Gym, 0, 0, 4, false, 0);
    // Updating a quest that was not added still saves, but progress stays empty, as the single
    // value expected at the end shows.
    EXPECT_TRUE(Saves([&] { Persist().UpdateQuestData("Gym", quest); }));
    Persist().AddQuestData("Gym", quest);
    EXPECT_THROW(Persist().AddQuestData("Gym", quest), std::invalid_argument);
    quest.UpdateProgression(1);
    Persist().UpdateQuestData("Gym", quest);
    // One step out of a maximum of 4 gives the share 0.25.
    EXPECT_THAT(progress, ElementsAre(0.25f));
}

TEST_F(PersistManagerTest, DaysAreCountedForEachDigLevelAndEndTheDigTutorial) {
    Persist().SetDayCount(2);
    EXPECT_FALSE(Persist().IsDigOnBoardingDone());
    MarkUnlocked(SceneType::Dig2);
    // Once the second dig level is unlocked, DayCount() refers to that level's own counter. It
    // starts at 0 and becomes 1 here, while the first level's count stays at 2.
    Persist().SetDayCount(Persist().DayCount() + 1);
    EXPECT_EQ(Persist().DayCountA(), 2);
    EXPECT_EQ(Persist().DayCountB(), 1);
    EXPECT_TRUE(Persist().IsDigOnBoardingDone());

    // The dig tutorial alone is not enough; laundry and food have to be done as well.
    EXPECT_FALSE(Persist().IsAllOnBoardingsDone());
    Persist().SetIsLaundryOnBoardingDone(true);
    Persist().SetIsFoodOnBoardingDone(true);
    EXPECT_TRUE(Persist().IsAllOnBoardingsDone());
}

// Only the getter applies the limits. The record keeps the raw number, so a stored 250 reads as
// 100 but is still 250 in the data.
TEST_F(PersistManagerTest, TheIncomeMultiplierIsHeldBetweenOneAndAHundredWhenRead) {
    for (const auto& [stored, read] : {std::pair{0.0f, 1.0f}, {0.5f, 1.0f}, {5.0f, 5.0f}, {250.0f, 100.0f}}) {
        Persist().SetIncome(stored);
        EXPECT_EQ(Persist().Income(), read) << stored;
        EXPECT_EQ(Persist().data.income, stored);
    }
}

TEST_F(PersistManagerTest, ALevelResetClearsTheDigInOneSaveAndKeepsTheRest) {
    SetRemote(R"({"night_duration": "90"})");
    // Direct writes to the fields request no save, so the reset's own save is not delayed by an
    // earlier one.
    Persist().data.destroyedBlocks = {1};
    Persist().data.prisonLevelData.roomIndex = 4;
    Persist().data.currentLevel = 7;
    Persist().data.questData["Mop"] = {};
    PersistData seenByListener;
    // The listener reads the file and not the memory, which proves that the complete reset was on
    // disk before the event was raised.
    PersistManager::OnLevelDataReset.Add([&] { seenByListener = Stored(); });

    Persist().ResetLevelData();
    EXPECT_THAT(seenByListener.destroyedBlocks, IsEmpty());
    EXPECT_THAT(seenByListener.questData, IsEmpty());
    EXPECT_EQ(seenByListener.prisonLevelData.roomIndex, 0);
    // The night time is refilled from the remote value of 90 set above.
    EXPECT_EQ(seenByListener.nightTime, 90);
    EXPECT_EQ(seenByListener.currentLevel, 7);
    EXPECT_TRUE(seenByListener.isDigOnBoardingDone);
}

TEST_F(PersistManagerTest, AFaultInABatchDoesNotStopSaving) {
    // The exception thrown inside the batch is recorded as a fault and does not reach the caller,
    // and the write still takes place.
    EXPECT_TRUE(Saves([] { Persist().SaveMultipleData([] { throw std::runtime_error("broken"); }); }));
    EXPECT_EQ(TakeFaults(), 1);
}

using PersistStartTest = support::WorldTest;

// This fixture starts without a manager, so listeners can be added before one exists.
TEST_F(PersistStartTest, AnUnreadableRecordStillInitialisesAndLateListenersAreCalledAtOnce) {
    SaveStore::SaveRawText(R"({"PersistData":{"currentLevel":9,"dayCount":"three"}})", kFile);
    std::vector<int> levels;
    const auto noteLevel = [&] { levels.push_back(PersistManager::Instance()->CurrentLevel()); };
    PersistManager::OnInitialized.Add(noteLevel);
    EXPECT_THAT(levels, IsEmpty());

    Spawn<PersistManager>().SetCurrentLevel(2);
    PersistManager::OnInitialized.Add(noteLevel);
    // One bad field rejects the whole record: the first listener sees level 1 and not the 9 that
    // was readable. The second is added after initialisation and is called on the spot, when the
    // level is already 2.
    EXPECT_THAT(levels, ElementsAre(1, 2));
    EXPECT_GE(Logged("dayCount: expected a whole number"), 1);
    // The rejected text is kept in a file beside the original, so the player's data is not lost.
    EXPECT_THAT(engine::files::Read(GetDataFolder().SavePath(kFile) + ".unreadable-1"), testing::HasSubstr("three"));
}

using ActionThrottleTest = support::WorldTest;

// B ran at once and, being repeated during its wait, once more after it. A was not repeated and
// must not run again.
TEST_F(ActionThrottleTest, EachIdRunsAtOnceAndItsRepeatsOnceMore) {
    Spawn<ActionThrottleTester>().InvokeMethods();
    EXPECT_EQ(Logged("A"), 1);
    EXPECT_EQ(Logged("B"), 1);
    RunFor(3);
    EXPECT_EQ(Logged("A"), 1);
    EXPECT_EQ(Logged("B"), 2);
}

}  // namespace
}  // namespace game
