/*
 * Feeds JSON to the remote configuration and checks what its sections then answer through their
 * own accessors. Where a section is refused, the tests look both at the section, which must keep
 * its default, and at the log, which must name the reason. The configuration is one shared object
 * behind Remote(), so a test that loads several texts has to reset it between them. Later tests
 * combine the loaded values with other state, namely the unlocked levels, the day count and the
 * wall clock, and the tournament tests share a fixture that supplies matching art and remote data.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "minigames/slap/slap_data.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::TimeSpan;
using engine::WallClock;
using RemoteSectionsTest = support::GameTest;

// An entry can be present in the JSON and still count as absent. The lookups here follow the
// Android keys: "gem" is found through android_enabled, while "map", which sets only ios_enabled,
// is not. The same goes for the update table, which is filled from update_data_android.
TEST_F(RemoteSectionsTest, NullAndIncompleteEntriesCountAsAbsent) {
    SetRemote(R"({
        "button_data_collection": {"buttons": {"gem": {"android_enabled": true}, "map": {"ios_enabled": true}, "x": null}},
        "block_data": {"blocks": {"wall": {"cost": {"currency": "gold", "amount": 4}}, "free": {}}},
        "power_up_data_collection": {"powers": [{"id": "speed", "enabled": true}]},
        "game_quality_data": {"low_settings": null},
        "app_version_data": {"update_data_android": {"1.2": "hard", "1.3": "gentle"}}
    })");
    EXPECT_TRUE(Remote().buttonDataCollection.GetData("gem"));
    EXPECT_FALSE(Remote().buttonDataCollection.GetData("map"));
    EXPECT_FALSE(Remote().buttonDataCollection.GetData("x"));
    // The arrow dereferences the result without a check, so a missing cost for "wall" would break
    // the test here and not merely fail the comparison.
    EXPECT_EQ(Remote().blockDataCollection.FindCost("wall")->amount, 4);
    EXPECT_FALSE(Remote().blockDataCollection.FindCost("free"));
    // The entry is enabled but holds nothing besides its id and that flag, which is not enough for
    // it to be handed out.
    EXPECT_FALSE(Remote().powerUpDataCollection.GetPowerUpData("speed"));
    EXPECT_FALSE(Remote().gameQualityData.lowSettings);
    EXPECT_EQ(Remote().appVersionData.UpdateData().at("1.2"), AppUpdateType::Hard);
    // "gentle" is not a known update type. The version keeps its place in the map with None, so
    // at() finds it and does not throw.
    EXPECT_EQ(Remote().appVersionData.UpdateData().at("1.3"), AppUpdateType::None);
}

// Counts that make the game build things, and values with which a feature never ends, are refused with their
// section, as a value of the wrong type is; the same sections at the edge of their limits are read.
TEST_F(RemoteSectionsTest, HugeCountsAndEndlessValuesRefuseTheirSection) {
    // Builds a bank section with the given number of listed rewards, 10 each, and a further count.
    // The two limits are separate: days(365, 365) is read although both stand at 365, while 400
    // listed entries are refused even with a further count of 0. Doubled braces are how fmt writes
    // a literal brace.
    const auto days = [](int listed, int further) {
        std::vector<int> rewards(listed, 10);
        return fmt::format(
            R"({{"daily_reward_data": {{"enabled": true, "rewards": [{}], "incremental_reward_count": {}}}}})",
            fmt::join(rewards, ","), further);
    };
    // The first duration is valid, so the entry under test has index 1, which is why a log text
    // speaks of "entry 1". It also shows that one bad entry refuses the whole section, good
    // neighbours included. A left-out show_duration counts as 0, as the case with only
    // hide_duration proves.
    const auto durations = [](std::string_view entries) {
        return fmt::format(R"({{"rewarded_data": {{"enabled": true, "data": {{"gloves": {{"enabled": true,
            "durations": [{{"show_duration": 60, "hide_duration": 20}}, {}]}}}}}}}})",
                           entries);
    };
    // Both arguments are pieces of a JSON object, not whole values, so that a case can set just
    // the fields it is about. The stamina piece lands in the section itself and the work piece
    // inside "curls".
    const auto training = [](std::string_view stamina, std::string_view work) {
        return fmt::format(R"({{"daily_quest_economy_data": {{{}, "stamina_recover_speed": 2,
            "default_work": {{"target_count": 12}}, "works": {{"curls": {{{}}}}}}}}})",
                           stamina, work);
    };
    // Repeats one valid fighter, so the length of the list is the only thing that can get the
    // league refused.
    const auto league = [](int fighters) {
        std::vector<std::string> entries(fighters, R"({"name": "Al", "league_point": 10})");
        return fmt::format(
            R"({{"slap_data": {{"league_data": {{"collection": [{{"id": "tin", "fighters": [{}]}}]}}}}}})",
            fmt::join(entries, ","));
    };
    // One text to load and what must come of it. The predicate is a plain function pointer, so the
    // lambdas below must not capture anything. The logged text is only a view and has to refer to
    // something that outlives the table, such as a literal.
    struct Case {
        std::string json;
        std::string_view logged;  // Empty for a section that is read.
        bool (*isRead)();
    };
    // Each predicate is true only when its section differs from the default, so false after a load
    // means that the default was kept. A case that is read must therefore carry a value that its
    // predicate can tell from the default.
    const auto bank = [] { return Remote().dailyRewardData.Enabled(); };
    const auto rewards = [] { return Remote().rewardedData.Enabled(); };
    // Depends on a default of 1 for maxStamina. An accepted case has to use another value, such as
    // the 6 or 2.25 below, or it would look refused.
    const auto economy = [] { return Remote().dailyQuestEconomyData.maxStamina != 1; };
    const auto rocks = [] { return !Remote().resourceContainerSettings.resourceContainerData.empty(); };
    const auto infirmary = [] { return Remote().infirmaryLevelData.requestMax != 0; };
    const auto dice = [] { return Remote().roomDiceData.rollCount != 0; };
    const auto quests = [] { return !Remote().dailyQuestList2.empty(); };
    const auto gym = [] { return Remote().gymLevelData.money != 0; };
    const auto slap = [] { return !Remote().remoteSlapData.leagueData.collections.empty(); };
    // Compares with a freshly built configuration instead of a fixed number. The accepted cases
    // use 1 and 3600, so the test needs a default that is neither.
    const auto night = [] { return Remote().nightDuration != PrisonRemoteConfig().nightDuration; };
    const auto ads = [] { return Remote().interstitialData.enabled; };
    const auto panels = [] { return Remote().delayedPanelData.Enabled(); };
    // Varies one fighter's damage and health, and keeps the league around it the same.
    const auto rival = [](int damage, int health) {
        return fmt::format(R"({{"slap_data": {{"league_data": {{"collection": [{{"id": "tin",
            "fighters": [{{"name": "Al", "league_point": 10, "damage": {}, "health": {}}}]}}]}}}}}})",
                           damage, health);
    };
    // Most limits are tried from both sides, once beyond and once exactly on the limit, since the
    // bounds are inclusive. Some logged numbers differ from the JSON because the field is narrowed
    // to float before the check: 1e300 becomes inf, and 2147483647 is printed as 2147483648, the
    // nearest float. A negative incremental_reward_count is read, not refused. A number in quotes
    // is checked like a bare one, so "-30" fails as less than 1.
    const Case cases[] = {
        {days(7, 10'000'000), "daily_reward_data.incremental_reward_count: 10000000 is more than 365", bank},
        {days(400, 0), "daily_reward_data.rewards: 400 entries are more than 365", bank},
        {days(365, 365), "", bank},
        {days(3, -2), "", bank},
        {durations(R"({"show_duration": 0, "hide_duration": 0, "hide_interval": 0})"), "entry 1 (show 0 s", rewards},
        {durations(R"({"show_duration": 30, "hide_duration": 0})"), "0 is less than 1", rewards},
        {durations(R"({"show_duration": 30, "hide_duration": 5, "hide_interval": -1})"), "-1 is less than 0", rewards},
        {durations(R"({"hide_duration": 30})"), "show 0 s", rewards},
        {durations(R"({"show_duration": 1, "hide_duration": 1})"), "", rewards},
        {R"({"rewarded_data": {"enabled": true, "data": {"money_bag": {"value": 1e300}}}})",
         "rewarded_data.data.money_bag.value: inf is more than 1000000000", rewards},
        {R"({"rewarded_data": {"enabled": true, "data": {"money_bag": {"value": -1e300}}}})",
         "-inf is less than -1000000000", rewards},
        {R"({"rewarded_data": {"enabled": true, "data": {"money_bag": {"value": -1e9}, "gloves": {"value": 1e9}}}})",
         "", rewards},
        {R"({"rewarded_data": {"enabled": true, "ad_watch_earn_reward_delay": 10000000}})",
         "rewarded_data.ad_watch_earn_reward_delay: 10000000 is more than 10", rewards},
        {R"({"rewarded_data": {"enabled": true, "ad_watch_earn_reward_delay": 10}})", "", rewards},
        {training(R"("max_stamina": 0)", R"("animation_speed": 1)"), "max_stamina: 0 is less than 1", economy},
        {training(R"("max_stamina": 6)", R"("target_count": 1000000000)"), "1000000000 is more than 1000", economy},
        {training(R"("max_stamina": 6)", R"("animation_speed": 0)"), "curls.animation_speed: 0 is less than 0.1",
         economy},
        {training(R"("max_stamina": 2.25)", R"("target_count": 1000, "animation_speed": 0.1)"), "", economy},
        {R"({"resource_container_settings": {"container_data": [{"id": "ore_rock", "health": 12,
            "items": [{"currency": "ore", "amount": 10000000}]}]}})",
         "10000000 pieces of ore", rocks},
        {R"({"resource_container_settings": {"container_data": [{"id": "ore_rock", "health": 12,
            "items": [{"currency": "ore", "amount": 100}]}]}})",
         "", rocks},
        {R"({"infirmary_level_data": {"request_min": 2, "request_max": 1000000000}})", "1000000000 is more than 20",
         infirmary},
        {R"({"infirmary_level_data": {"request_min": 20, "request_max": 20}})", "", infirmary},
        {R"({"infirmary_level_data": {"request_min": 2, "request_max": 4, "customer_money": 2147483647}})",
         "infirmary_level_data.customer_money: 2147483647 is more than 10000000", infirmary},
        {R"({"infirmary_level_data": {"request_min": 2, "request_max": 4, "customer_money": 10000000}})", "",
         infirmary},
        {R"({"rewarded_data": {"enabled": true, "data": {"vip_patient": {"value": 2147483647}}}})",
         "rewarded_data.data.vip_patient.value: 2147483648 is more than 1000000000", rewards},
        {R"({"rewarded_data": {"enabled": true, "data": {"vip_patient": {"value": 1000000000}}}})", "", rewards},
        {R"({"room_dice_data": {"enabled": true, "roll_count": 2147483647, "rewarded_ratio_list": [35, 50, 100]}})",
         "room_dice_data.roll_count: 2147483647 is more than 100", dice},
        {R"({"room_dice_data": {"enabled": true, "roll_count": 100, "rewarded_ratio_list": [35, 50, 100]}})", "", dice},
        {R"({"daily_quest_data_dig2": [{"quests": [{"id": "steal", "count": 2}, {"id": "mop", "count": 1000000000}]}]})",
         "daily_quest_data_dig2[0].quests[1].count: 1000000000 is more than 1000", quests},
        {R"({"daily_quest_data_dig2": [{"quests": [{"id": "steal", "count": 1000}]}]})", "", quests},
        {R"({"gym_level_data": {"money": 12, "works": [{"id": "gym_pullup", "work_duration": 10000000}]}})",
         "gym_level_data.works[0].work_duration: 10000000 is more than 600", gym},
        {R"({"gym_level_data": {"money": 12, "works": [{"id": "gym_pullup", "work_duration": 600}]}})", "", gym},
        {league(101), "slap_data.league_data.collection[0].fighters: 101 entries are more than 100", slap},
        {league(100), "", slap},
        {rival(0, 10'000'000), "fighters[0].health: 10000000 is more than 10000", slap},
        {rival(0, 10'000), "", slap},
        {R"({"resource_container_settings": {"container_data": [{"id": "ore_rock", "health": 10000000}]}})",
         "container_data[0].health: 10000000 is more than 1000", rocks},
        {R"({"resource_container_settings": {"container_data": [{"id": "ore_rock", "health": 1000}]}})", "", rocks},
        {R"({"gym_level_data": {"money": 2147483647}})", "gym_level_data.money: 2147483647 is more than 10000000", gym},
        {R"({"gym_level_data": {"money": 10000000}})", "", gym},
        {R"({"night_duration": 10000000})", "night_duration: 10000000 is more than 3600", night},
        {R"({"night_duration": 0})", "night_duration: 0 is less than 1", night},
        {R"({"night_duration": "-30"})", "night_duration: -30 is less than 1", night},
        {R"({"night_duration": 3600})", "", night},
        {R"({"night_duration": 1})", "", night},
        {R"({"interstitial_data": {"enabled": true, "duration": 0, "timer_based": true}})",
         "interstitial_data.duration: 0 is less than 5", ads},
        {R"({"interstitial_data": {"enabled": true, "duration": 5, "timer_based": true}})", "", ads},
        {R"({"delayed_panel_data": {"enabled": true, "data": {"shop": {"delay": 10000000}}}})",
         "delayed_panel_data.data.shop.delay: 10000000 is more than 60", panels},
        {R"({"delayed_panel_data": {"enabled": true, "data": {"shop": {"delay": 60}}}})", "", panels},
    };
    for (const Case& c : cases) {
        // Without this reset a section read by an earlier case would still be in place, and a
        // refusal after it would look like a success.
        Remote() = PrisonRemoteConfig();
        // The log keeps growing through the loop, so each case compares counts from before and
        // after its own load.
        const int refusals = Logged("keeps its default");
        const int said = c.logged.empty() ? 0 : Logged(c.logged);
        SetRemote(c.json);
        if (c.logged.empty()) {
            EXPECT_TRUE(c.isRead()) << c.json;
            // The whole text must load without a refusal, not only the section that the predicate
            // looks at.
            EXPECT_EQ(Logged("keeps its default"), refusals) << c.json;
        } else {
            EXPECT_FALSE(c.isRead()) << c.json;
            // Exactly one refusal is expected. A count that rose by two would mean that a
            // neighbouring section was lost too, or that the same one was reported twice.
            EXPECT_EQ(Logged("keeps its default"), refusals + 1) << c.json;
            EXPECT_EQ(Logged(c.logged), said + 1) << c.json;
        }
    }
}

// The keys are the quest numbers from which an offer applies, listed out of order so that the
// position in the JSON cannot decide. Offer 7 has a cost without a currency and does not count as
// enabled.
TEST_F(RemoteSectionsTest, ASkipOfferIsTheLatestEnabledOneThatApplies) {
    SetRemote(R"({"quest_skip_data": {"collections": {
        "5": {"costs": [{"currency": "gold", "amount": 2}]}, "2": {"rewarded": true}, "7": {"costs": [{"amount": 3}]}
    }}})");
    const QuestSkipData& skip = Remote().questSkipData;
    EXPECT_FALSE(skip.GetCollection(1));
    // Between two keys the lower one applies, so 4 gets the offer of 2. A quest equal to a key
    // already gets that offer, as 5 does below.
    EXPECT_EQ(skip.GetCollection(4), skip.collections.Find(2));
    EXPECT_EQ(skip.GetCollection(5), skip.collections.Find(5));
    // Both 7 and 5 lie at or below 9. As 7 is not enabled, the search falls back to 5 and not to
    // nothing.
    EXPECT_EQ(skip.GetCollection(9), skip.collections.Find(5));
}

// The same calls are made before and after the unlock with no new remote data between them, so any
// change in the results comes from the unlocked level alone.
TEST_F(RemoteSectionsTest, TheSecondDigLevelHasItsOwnValuesAndMultiplier) {
    SetRemote(R"({
        "resource_item_value_data": {"resource_values": {"shirt": 2, "shirt_dig2": 5, "soup": 3}},
        "fight_collection_data": {"dig2_unlock_money_multiplier": 2.5}
    })");
    EXPECT_EQ(ResourceItemValueData::GetResourceValue("shirt", 1), 2);
    EXPECT_EQ(Remote().fightCollectionData.GetMoneyWithMultiplier(5), 5);
    MarkUnlocked(SceneType::Dig2);
    EXPECT_EQ(ResourceItemValueData::GetResourceValue("shirt", 1), 5);
    // There is no "soup_dig2" entry, and the first level's value of 3 is not used in its place.
    EXPECT_EQ(ResourceItemValueData::GetResourceValue("soup", 1), 1);
    // 5 times 2.5 is 12.5, which comes out as the whole number 12.
    EXPECT_EQ(Remote().fightCollectionData.GetMoneyWithMultiplier(5), 12);
}

// Progress is stored as a fraction that grows by one step at a time, so rounding errors could add
// up. All totals from 1 to 200 are walked through step by step, as an error may show at only a few
// of them.
TEST_F(RemoteSectionsTest, QuestProgressIsExactAndSurvivesACountOfZero) {
    for (int total = 1; total <= 200; ++total) {
        QuestData quest(QuestType::Food, 0, 0, total, false, 0);
        for (int done = 1; done <= total; ++done) {
            quest.UpdateProgression(1);
            // ASSERT stops at the first mismatch, where EXPECT could report thousands of the 20100
            // pairs.
            ASSERT_EQ(quest.GetIntegerProgressValue(quest.progresion), done) << "of " << total;
            // The expected percentage is an integer division that rounds down: 2 of 3 gives 66.
            // Plain truncation of a floating-point product is not enough, as 0.29 * 100 in doubles
            // lies just below 29.
            ASSERT_EQ(QuestData::RatioProgress(quest.progresion), 100 * done / total);
        }
    }
    // With a total of 0 a share cannot be computed by division. Such a quest must be complete
    // after an update of 0, with a progress of 1 instead of a value that is not a number.
    QuestData empty(QuestType::Mop, 0, 0, 0, false, 0);
    empty.UpdateProgression(0);
    EXPECT_EQ(empty.progresion, 1);
    EXPECT_TRUE(empty.isComplete);
}

// Sets up a tournament in which every piece is valid, so that a test can change one thing and know
// the cause of the result. League and modifier ids appear in both the art and the remote data and
// must match. Scores are chosen with a tie, Bo and Cy at 20, and "gold" opens only on day 3.
class SlapRecordsTest : public support::GameTest {
protected:
    SlapRecordsTest() {
        auto& art = engine::Assets::Create<SlapData>("SlapData");
        art.leagueReferences = {{"tin", {}}, {"gold", {}}};
        art.powerPairs = {{"never", {SlapPowerData()}}, {"always", {SlapPowerData()}}};
        Settings().customSettings.slapData = art;
        // "never" has no ratio and "always" has 3, so only the second can be drawn. "gold" sets no
        // increase_league_point, and "tin" sets no requirement_day.
        SetRemote(R"({"slap_data": {
            "enabled": true,
            "join_data": {"ad_watch_count": 1},
            "damage_data": {"damage_modifiers": [{"id": "never", "value": 1}, {"id": "always", "value": 2, "ratio": 3}]},
            "league_data": {"collection": [
                {"id": "tin", "match_win_point": 5, "increase_league_point": 5, "wait_durations": [1, 9], "fighters":
                    [{"name": "Al", "league_point": 10}, {"name": "Bo", "league_point": 20}, {"name": "Cy", "league_point": 20}]},
                {"id": "gold", "requirement_day": 3, "match_win_point": 5, "wait_durations": [5], "fighters":
                    [{"name": "Di", "league_point": 50}]}
            ]}
        }})");
    }

    // These references are bound before the constructor's body runs. They name the live
    // configuration, so they show what SetRemote loads afterwards, and a change made through them
    // is a change to the shared object.
    RemoteSlapData& slap = Remote().remoteSlapData;
    SlapLeagueDataCollection& leagues = slap.leagueData;
};

TEST_F(SlapRecordsTest, AnyInvalidPieceSwitchesTheTournamentOff) {
    // The untouched data must pass first, or the failures below would prove nothing.
    EXPECT_TRUE(slap.Enabled());
    // Each function breaks one piece of otherwise valid data. The entry with no ratio is checked
    // as well: a value of 0 on "never" switches the tournament off although it is not drawn.
    void (*const spoilers[])(RemoteSlapData&) = {
        [](RemoteSlapData& data) { data.remoteJoinData.adWatchCount = 0; },
        [](RemoteSlapData& data) { data.leagueData.collections[1].id = "no art"; },
        [](RemoteSlapData& data) { data.leagueData.collections[1].fighters.clear(); },
        [](RemoteSlapData& data) { data.leagueData.collections[0].waitDurations.clear(); },
        [](RemoteSlapData& data) { data.leagueData.collections[0].matchWinPoint = 0; },
        [](RemoteSlapData& data) { data.leagueData.collections[0].requirementDay = -1; },
        [](RemoteSlapData& data) { data.leagueData.collections[0].id.clear(); },
        // The only modifier that can be drawn has no slaps, or cannot be looked up by the bar's lower-cased value.
        [](RemoteSlapData& data) { data.damageData.damageModifiers[1].id = "ALWAYS"; },
        [](RemoteSlapData& data) { data.damageData.damageModifiers[1].id = "sometimes"; },
        [](RemoteSlapData& data) { data.damageData.damageModifiers[0].value = 0; },
        [](RemoteSlapData& data) { data.damageData.damageModifiers[1].ratio = 0; },
    };
    for (const auto spoil : spoilers) {
        // Works on a copy, so that each spoiler acts alone and the fixture's data stays valid for
        // the next one.
        RemoteSlapData data = slap;
        spoil(data);
        EXPECT_FALSE(data.Enabled());
    }
}

TEST_F(SlapRecordsTest, LeagueOpponentAndRankFollowPointsAndDays) {
    // The opponent is the first fighter with more points than the player. Al's 10 does not exceed
    // 10, so it is Bo, who is listed before Cy with the same 20.
    EXPECT_EQ(leagues.CurrentLeague(10).GetFighterData(10).name, "Bo");
    // Bo, Cy and Di have more than 10 points, which puts the player fourth. Al's equal score does
    // not count as ahead.
    EXPECT_EQ(leagues.GetCurrentRank(10), 4);
    EXPECT_EQ(leagues.CurrentLeague(60).GetFighterData(60).name, "Bo") << "the next league is not open yet";
    // 60 is more than Di's 50, yet Di stays ahead while "gold" is closed. Once day 3 opens it, the
    // same 60 points give rank 1 below.
    EXPECT_EQ(leagues.GetCurrentRank(60), 2);

    Persist().SetDayCountA(3);
    // Nobody in "tin" has more than 20 points, so with the day reached the player moves on to
    // "gold".
    EXPECT_EQ(leagues.CurrentLeague(20).id, "gold");
    EXPECT_EQ(leagues.GetCurrentRank(60), 1);
    // Drawn many times, because a single draw could give the right modifier by chance.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(slap.damageData.GetModifierType(), "always");
}

// The calls add up. With 5 points a step, 3 steps add 15, -4 steps add nothing, and two billion
// steps would overflow an int but add 1000. The cap holds for each call, not for the sum, hence
// 1025 and not 1010.
TEST_F(SlapRecordsTest, GrowthIsNeverNegativeAndCappedAtAThousand) {
    for (const int steps : {3, -4, 2'000'000'000}) leagues.ApplyLeaguePointMultiplier(steps);
    EXPECT_EQ(leagues.collections[0].fighters[0].leaguePoint, 10 + 15 + 1000);
}

TEST_F(SlapRecordsTest, APeriodStartsAtTheFirstFightAndEndsAfterItsMinutes) {
    WallClock::Set(engine::DateTime(2024, 1, 10, 12));
    SlapSaveData record;
    // A record without a fight has no period that could have ended, however large the number
    // passed in.
    EXPECT_FALSE(record.IsIAPReady(INT32_MAX / 4));
    WallClock::Advance(TimeSpan::FromHours(5));
    // The period starts here, five hours after the record was made. Had it started with the
    // record, the first reset below would succeed.
    record.RemoveEntryTicket();

    WallClock::Advance(TimeSpan::FromMinutes(60));
    // Exactly 60 minutes is not yet enough. The time has to be longer than the limit.
    EXPECT_FALSE(record.TryResetJoinData(60));
    WallClock::Advance(TimeSpan::FromSeconds(59));
    // 60 minutes and 59 seconds count as 60 whole minutes, while the reset compares the full time
    // and already succeeds.
    EXPECT_EQ(record.MinutesFromLastJoin(), 60);
    EXPECT_TRUE(record.TryResetJoinData(60));
    EXPECT_EQ(record.dailyJoinData.count, 0);
    // The reset clears only the daily count. The other one keeps the fight.
    EXPECT_EQ(record.joinData.count, 1);
}

}  // namespace
}  // namespace game
