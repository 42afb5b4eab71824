/*
 * Follows remote settings from a fetched document to the typed configuration that the game reads
 * through Remote(). Values arrive as texts, sections as JSON inside such texts, and each section
 * is read on its own, so a fault stays confined to it. Further cases check the shipped document
 * against the members that the code reads back, read single parameters without the configuration,
 * and cover CustomRemoteDataManager, which chooses between remote data and its own.
 */
#include "foundation/remote/remote_manager.h"

#include "engine/data/asset_file.h"
#include "engine/storage/files.h"
#include "foundation/remote/custom_remote_data_manager.h"
#include "platform/analytics/remote_values.h"
#include "services_sdk/adapters/analytics/analytics_adapter.h"
#include "services_sdk/core/orbisk.h"
#include "services_sdk/modules/remote_config.h"
#include "support/game_test.h"

namespace game {
namespace {

using RemoteManagerTest = support::GameTest;

TEST_F(RemoteManagerTest, TheDefaultsHoldUntilAnAdapterHasFetchedAConfiguration) {
    RemoteManager::LoadRemote();
    RemoteManager::Init();
    EXPECT_EQ(Remote().nightDuration, 120);

    const std::string file = GetDataFolder().Root() + "/remote.json";
    engine::files::Write(file, R"({"night_duration": 90, "banner_data": {"enabled": true}, "intro_data": null})");
    // The file has to be named before the adapter is initialised, as that is when the values are
    // fetched.
    platform::LocalRemoteValues::Instance().file = file;
    OrbiskAnalytics::AnalyticsLoader::Load();
    RemoteManager::LoadRemote();
    const auto adapter = OrbiskSDK::Orbisk::AnalyticsAdapter();
    adapter->Initialize({}, {});
    ASSERT_TRUE(RunUntil([&] { return adapter->IsFinishedInitialization(); }));
    // A finished fetch changes nothing by itself. The new values take effect with the next call to
    // Init, so settings do not shift at an arbitrary moment.
    EXPECT_EQ(Remote().nightDuration, 120);

    RemoteManager::Init();
    EXPECT_EQ(Remote().nightDuration, 90);
    EXPECT_TRUE(Remote().bannerData.Enabled());
    EXPECT_EQ(Logged("intro_data is null"), 1);
}

TEST_F(RemoteManagerTest, SectionsArriveAsTextsBesideTheSdksOwnKeys) {
    // Numbers and flags come as quoted texts too and must be converted. The unknown key has to be
    // tolerated.
    SetRemote(R"({
        "inter_freq": "30", "night_duration": "90", "remove_dig1_entry_reward_blocks": "true", "unknown": "1",
        "daily_quest_data_dig2": "[{\"quests\": [{\"id\": \"mop\", \"money\": 5, \"exp\": 2}]}, null]",
        "game_state_data": "{\"bag\": {\"data\": [{\"activity_type\": \"all_states_active\"}]}, \"gone\": null}",
        "machine_packv2_offer": "{\"show_delay\": 4}"
    })");
    EXPECT_EQ(Remote().InterstitialFrequency, 30);
    EXPECT_EQ(Remote().nightDuration, 90);
    EXPECT_TRUE(Remote().removeDig1EntryRewardBlocks);
    // A null in a list keeps its place, which preserves the positions of the other entries,
    // whereas a null in a map is dropped, as for "gone" below.
    ASSERT_EQ(Remote().dailyQuestList2.size(), 2u);
    EXPECT_EQ(Remote().dailyQuestList2[0].quests.at(0).moneyReward, 5);
    EXPECT_EQ(Remote().gameStateData.at("bag").data.at(0).activityType, GameStateActivityType::AllStatesActive);
    EXPECT_FALSE(Remote().gameStateData.contains("gone"));
    EXPECT_EQ(Remote().machinePackv2OfferData.showDelay, 4);
    // The two offers have nearly the same key, and a value for the v2 offer must not spill over
    // into the other.
    EXPECT_EQ(Remote().machinePackOfferData.showDelay, 0);
}

TEST_F(RemoteManagerTest, ABadSectionIsLoggedKeepsItsWholeDefaultAndSpoilsNoOther) {
    SetRemote(R"({
        "banner_data": "not json", "intro_data": "null", "dyson_data": null, "rewarded_data": "[1]",
        "rat_spawn_data": "{\"enabled\": true, \"ratio\": \"often\"}",
        "night_duration": "long", "is_session_recording_active": "maybe",
        "gym_level_data": "{\"money\": 25}"
    })");
    for (const char* member : {"banner_data", "intro_data", "dyson_data", "rewarded_data", "rat_spawn_data.ratio",
                               "night_duration", "is_session_recording_active"}) {
        // Exactly one message per fault, naming the member; for a nested fault that is the path
        // down to ratio.
        EXPECT_EQ(Logged(member), 1) << member;
    }
    // enabled was readable and true, but the bad ratio beside it discards the section, so a
    // half-applied mixture cannot occur.
    EXPECT_FALSE(Remote().ratSpawnData.Enabled());
    EXPECT_EQ(Remote().nightDuration, 120);
    EXPECT_TRUE(Remote().isSessionRecordingActive);
    EXPECT_EQ(Remote().gymLevelData.GetMoney(), 25);
}

TEST_F(RemoteManagerTest, TheDefaultsSurviveTheirTripThroughTheService) {
    OrbiskSDK::RemoteConfig<PrisonRemoteConfig> holder;
    // Feeds the holder's own output back in, which fails if a default is written in a form that
    // the reader does not accept.
    holder.Set(holder.ToDictionary());
    const auto config = std::dynamic_pointer_cast<PrisonRemoteConfig>(holder.Configs());
    EXPECT_EQ(engine::ToJson(*config), engine::ToJson(PrisonRemoteConfig()));
    EXPECT_EQ(Logged("keeps its default"), 0);
}

/// Fails for every member of `file` that does not come back in `read`.
void ExpectAllRead(const engine::JsonReader& file, const engine::JsonReader& read) {
    if (file.Kind() == engine::JsonKind::Array) {
        const auto elements = file.Elements();
        // An array that comes back shorter makes at() throw, so lost elements are noticed too.
        for (size_t i = 0; i < elements.size(); ++i) ExpectAllRead(elements[i], read.Elements().at(i));
    }
    // For plain values the walk ends here: only their presence is checked, not whether they are
    // equal.
    if (file.Kind() != engine::JsonKind::Object) return;
    for (const engine::JsonReader& member : file.Members()) {
        const auto counterpart = read.Member(member.Key());
        // premium_users is the one member that may be present in the file without being read.
        EXPECT_TRUE(counterpart || member.Key() == "premium_users") << "nothing reads " << member.Path();
        if (counterpart) ExpectAllRead(member, *counterpart);
    }
}

TEST_F(RemoteManagerTest, TheShippedConfigurationHasNoBadOrMisspeltMember) {
    const std::string file = engine::ReadAssetFile<engine::RawJson>("remote_config.json").text;
    SetRemote(file);
    EXPECT_EQ(Logged("keeps its default"), 0);
    // The configuration is written with snake case names to match those in the file. A misspelt
    // member is ignored on reading and so finds no counterpart in this output.
    ExpectAllRead(engine::JsonReader::Parse(file),
                  engine::JsonReader::Parse(engine::ToJson(Remote(), engine::JsonForm::SnakeCase)));
}

TEST_F(RemoteManagerTest, SingleParametersAreReadStraightFromTheService) {
    platform::LocalRemoteValues::Instance().SetActive(
        {{"price", R"({"currency": "gold", "amount": 3})"}, {"bad", "{"}});
    CurrencyPair pair;
    EXPECT_TRUE(RemoteManager::TryGetRemoteObject("price", pair));
    EXPECT_EQ(pair.amount, 3);
    EXPECT_FALSE(RemoteManager::TryGetRemoteObject("bad", pair));
    // A failed read does not keep the earlier 3: the target is reset, so callers must look at the
    // returned flag before using it.
    EXPECT_EQ(pair.amount, 0);
    EXPECT_FALSE(RemoteManager::TryGetRemoteObject("absent", pair));
}

// Makes equal rooms with three bribes each. The power serves as a label that tells which list an
// answer came from.
std::vector<PrisonRoomData> Rooms(int count, int power) {
    PrisonRoomData room;
    room.power = power;
    room.bribes.assign(3, {true, {"money", 10}});
    return std::vector(count, room);
}

TEST_F(RemoteManagerTest, RoomsComeFromTheRemoteListOnlyWhileTheListInUseIsValid) {
    const auto& manager = Spawn<CustomRemoteDataManager>([](CustomRemoteDataManager& authored) {
        authored.roomDataCollection = {Rooms(6, 11), Rooms(6, 12)};
    });
    // Refers to the configuration in use, so the edits below count from the next call on without a
    // reload.
    RoomDataCollection& remote = Remote().roomDataCollection;

    // Five rooms are too few, so even room 0, which is present, comes from the manager's own list.
    remote.dataList = Rooms(5, 21);
    EXPECT_EQ(manager.GetPrisonRoomData(0).power, 11);
    remote.dataList = Rooms(7, 21);
    // A room with two bribes spoils the whole list, including the intact room 0. Removing it
    // leaves six good rooms, and the remote list is used.
    remote.dataList[6].bribes.pop_back();
    EXPECT_EQ(manager.GetPrisonRoomData(0).power, 11);
    remote.dataList.pop_back();
    EXPECT_EQ(manager.GetPrisonRoomData(5).power, 21);

    MarkUnlocked(SceneType::Dig2);
    // The second dig has a remote list of its own. While that is empty the local 12 is used, and
    // the valid list of the first dig does not step in.
    EXPECT_EQ(manager.GetPrisonRoomData(5).power, 12);
    remote.dataListDig2 = Rooms(6, 22);
    EXPECT_EQ(manager.GetPrisonRoomData(5).power, 22);
}

TEST_F(RemoteManagerTest, AnUnusableInfirmarySectionIsReplacedWholeAtStart) {
    // A minimum is sent without a maximum. The customer money of 99 would be usable alone but is
    // replaced as well, so that values from two sources are not mixed.
    SetRemote(R"({"infirmary_level_data": {"request_min": 1, "customer_money": 99}})");
    Spawn<CustomRemoteDataManager>();
    Step();
    EXPECT_EQ(Remote().infirmaryLevelData.requestMax, 5);
    EXPECT_EQ(Remote().infirmaryLevelData.customerMoney, 10);
}

}  // namespace
}  // namespace game
