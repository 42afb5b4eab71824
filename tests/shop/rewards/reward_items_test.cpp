/*
 * Drives shop rewards through their whole life, from stored daily counts and remote settings to
 * timed shows, ad claims, effects and placement in the world. The fixtures build on each other:
 * the first pins the clock and spawns the saver on demand, the next adds remote settings and items
 * on timers, the last a stage with two reward points. An item is wired while its object is
 * inactive, then activated, stepped and initialised, and that order matters because the settings,
 * flag and references must be there when it starts. Time then moves in simulated seconds, and the
 * tests watch whether the item shows, which actions it reports and what the saver holds. The
 * clock, the level-loaded flag and several events are shared by the whole process, so fixtures and
 * tests put them back.
 */
#include <fstream>
#include <stdexcept>

#include "content/economy/upgrades.h"
#include "content/screens/shop_cards.h"
#include "content/templates/zones.h"
#include "engine/data/date_time.h"
#include "engine/world/scene_object.h"
#include "engine/world/transform.h"
#include "foundation/camera/visibility_checker.h"
#include "foundation/levels/level_references.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/states/remote_game_state_listener.h"
#include "foundation/timers/timer_element.h"
#include "idle/zones/wait_zone.h"
#include "presentation/ui/toggleable_panel.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "shop/rewards/base_reward_item.h"
#include "shop/rewards/effects/reward_item_effect_setter.h"
#include "shop/rewards/iap/reward_iap_handler.h"
#include "shop/rewards/money_bag/money_bag_data_setter.h"
#include "shop/rewards/money_bag/money_bag_reward_world.h"
#include "shop/rewards/reward_item_action_saver.h"
#include "shop/rewards/reward_manager.h"
#include "shop/rewards/reward_point.h"
#include "shop/rewards/reward_refs.h"
#include "shop/rewards/ui/reward_item_panel.h"
#include "shop/rewards/world/reward_item_world.h"
#include "shop/rewards/world/scale_display.h"
#include "support/shop_test.h"
#include "support/show_stage.h"

namespace game {
namespace {

using engine::DateTime;
using engine::WallClock;

// The same text is the key of the reward in the remote settings below; items, saved counts and
// settings meet through it.
constexpr char kId[] = "test_bag";

/// A reward whose claim is granted at once, with nothing to see.
class TestRewardItem : public BaseRewardItem {
public:
    bool IsShowing() const override { return _showing; }
    // Enters the claim at the point where an advertisement has ended well, so the base class runs
    // its own path from there, including the remote delay before the grant.
    void ClaimByAd() { OnAdComplete(true); }

protected:
    // Runs the claim tasks without suspending first. The co_return is what makes the body a
    // coroutine, as the return type demands.
    engine::Routine EarnRewardRoutine() override {
        ExecuteClaimTasks();
        co_return;
    }
    void OnInitSuccess() override {}
    // Keeps just the flag that IsShowing reads back, so the cycle of the base class can be
    // followed without a display.
    void SetShow(bool state, bool) override { _showing = state; }

private:
    bool _showing = false;
};

// The pinned date is the first of March in a leap year, so one day back is 2024-02-29 and the
// month change is covered too. The clock is shared state, hence its return to the device's in the
// destructor.
class RewardCountersTest : public support::ShopTest {
protected:
    RewardCountersTest() { WallClock::Set(DateTime(2024, 3, 1, 10)); }
    ~RewardCountersTest() override { WallClock::UseDeviceClock(); }

    // Spawns the saver on first use and hands back the same one afterwards. Some callers want just
    // that effect and ignore the result, because counting needs a saver to store into.
    RewardItemActionSaver& Saver() {
        if (!_saver) _saver = Spawn<RewardItemActionSaver>();
        return *_saver;
    }

    engine::Ref<RewardItemActionSaver> _saver;
};

TEST_F(RewardCountersTest, CountsShowsAndClaimsAndRefusesOtherActions) {
    Saver();
    DailyRewardActionData counts;
    for (const RewardItemAction action :
         {RewardItemAction::Show, RewardItemAction::Hide, RewardItemAction::ClaimPreStart, RewardItemAction::ClaimStart,
          RewardItemAction::Claimed}) {
        // Changes the local counts and also the entry under this id in the saver, which the last
        // check of the test reads.
        counts.UpdateAction(kId, action);
    }
    EXPECT_EQ(counts.show, 1);
    // The three claim steps together count as one claim, and Hide adds nothing to either number.
    EXPECT_EQ(counts.claim, 1);
    // 7 lies outside the five actions above. The throw must leave the counts as they were, which
    // the next line checks.
    EXPECT_THROW(counts.UpdateAction(kId, static_cast<RewardItemAction>(7)), std::out_of_range);
    EXPECT_EQ(counts.claim, 1);

    // The first action of any kind stores the reward, dated today.
    DailyRewardActionData other;
    other.UpdateAction("other", RewardItemAction::Hide);
    ASSERT_NE(Saver().Data().Find("other"), nullptr);
    EXPECT_EQ(Saver().Data().Find("other")->date, "2024-03-01");
    EXPECT_EQ(Saver().Data().Find(kId)->current.claim, 1);
}

// Stored counts are good for the date they carry. Reading them on another date gives zeros and
// moves the record to today, so the read itself changes the record.
TEST_F(RewardCountersTest, DailyCountsRollOverByTheLocalDate) {
    struct Case {
        const char* stored;
        int claimRead;
    };
    // Today is 2024-03-01, so the first record keeps its 3 claims. Yesterday's date reads 0, and
    // so does text that is no date: it is treated as another day and not as an error.
    const Case cases[] = {{"2024-03-01", 3}, {"2024-02-29", 0}, {"", 0}, {"yesterday", 0}};
    for (const Case& c : cases) {
        RewardSaveData saved;
        saved.date = c.stored;
        saved.current.claim = 3;
        saved.current.show = 4;
        EXPECT_EQ(saved.GetDailyData().claim, c.claimRead) << c.stored;
        EXPECT_EQ(saved.date, "2024-03-01") << c.stored;
    }

    // A cap of 0 means no cap, so 9 claims still allow another. Otherwise the claims must be below
    // the cap: 1 of 2 passes, 2 of 2 does not.
    EXPECT_TRUE(DailyRewardActionData{.claim = 9}.CanClaimThisDay(0));
    EXPECT_TRUE(DailyRewardActionData{.claim = 1}.CanClaimThisDay(2));
    EXPECT_FALSE(DailyRewardActionData{.claim = 2}.CanClaimThisDay(2));
}

TEST_F(RewardCountersTest, TheDeveloperShiftMovesEveryDateADayBackAndWritesIt) {
    Saver().SaveRewardData("leap", {.claim = 2});
    Saver().SaveRewardData("odd", {.claim = 1});
    Saver().DecreaseRewardDay();
    EXPECT_EQ(Saver().Data().Find("leap")->date, "2024-02-29");

    // There is no SaveData call before this, so the date found after loading shows that the shift
    // wrote the file itself.
    GetDataFolder().Reopen();
    Saver().LoadData();
    // The date is checked before the counts are read, because a record's GetDailyData moves it to
    // today. The 2 claims now belong to yesterday and read as 0.
    EXPECT_EQ(Saver().Data().Find("leap")->date, "2024-02-29");
    EXPECT_EQ(Saver().GetDailyData("leap").claim, 0);

    // A date that cannot be parsed is left as it stands, with no throw and no invented day.
    RewardSaveData odd;
    odd.date = "not a date";
    odd.DecreaseRewardDay();
    EXPECT_EQ(odd.date, "not a date");
}

TEST_F(RewardCountersTest, CountsSurviveARestartAndADamagedFileStartsThemAfresh) {
    Saver().SaveRewardData(kId, {.claim = 2, .show = 5});
    Saver().SaveData();
    GetDataFolder().Reopen();
    Saver().LoadData();
    EXPECT_EQ(Saver().GetDailyData(kId).claim, 2);
    EXPECT_EQ(Saver().GetDailyData(kId).show, 5);
    // An unknown id reads as zeros, and asking for it does not create an entry; the lookup comes
    // second to show that.
    EXPECT_EQ(Saver().GetDailyData("unseen").claim, 0);
    EXPECT_EQ(Saver().Data().Find("unseen"), nullptr);

    GetDataFolder().Reopen();
    const std::string path = GetDataFolder().SavePath(RewardItemActionSaver::FilePath());
    // The stream is a temporary, closed at the end of this statement, so the cut-off text is on
    // disk before LoadData reads it.
    std::ofstream(path, std::ios::trunc) << "{\"Rew";
    Saver().LoadData();
    EXPECT_EQ(Saver().GetDailyData(kId).claim, 2);  // From the file's last good copy.

    GetDataFolder().Reopen();
    std::ofstream(path, std::ios::trunc) << "{\"Rew";
    // With the backup damaged as well there is nothing to fall back on, and the load ends with an
    // empty table instead of a failure.
    std::ofstream(path + ".last-good", std::ios::trunc) << "{\"Rew";
    Saver().LoadData();
    EXPECT_TRUE(Saver().Data().empty());
    TakeFaults();
    // The game goes on counting, and writes a sound file again.
    Saver().SaveRewardData(kId, {.claim = 1});
    Saver().SaveData();
    GetDataFolder().Reopen();
    Saver().LoadData();
    EXPECT_EQ(Saver().GetDailyData(kId).claim, 1);
}

TEST_F(RewardCountersTest, RemoteDefaultsKeepEveryRewardOff) {
    // Settings built without any JSON must leave rewards off, so a missing configuration offers
    // nothing.
    const PrisonRemoteConfig defaults;
    EXPECT_FALSE(defaults.rewardedData.enabled);
    EXPECT_EQ(defaults.rewardedData.adWatchEarnRewardDelay, 0);
    EXPECT_FALSE(defaults.moneyBagData.Enabled());
    EXPECT_TRUE(defaults.gameStateData.empty());

    RewardedData section;
    engine::FromJsonInto(R"({"enabled": false, "data": {"a": {"enabled": true}, "b": {"enabled": false}}})", section,
                         engine::JsonForm::SnakeCase);
    // GetValue needs both switches. Entry a is enabled but its section is not, so the result is
    // null; once the section is on, a is found, while b, disabled itself, and c, absent, stay
    // null.
    EXPECT_EQ(section.GetValue("a"), nullptr);
    section.enabled = true;
    ASSERT_NE(section.GetValue("a"), nullptr);
    EXPECT_EQ(section.GetValue("b"), nullptr);
    EXPECT_EQ(section.GetValue("c"), nullptr);
    // Fields the JSON leaves out keep their defaults: no show cycle, a cap of 0, which means
    // unlimited, and no price.
    EXPECT_TRUE(section.GetValue("a")->rewardDurations.empty());
    EXPECT_EQ(section.GetValue("a")->maxClaimPerIrlDay, 0);
    EXPECT_FALSE(section.GetValue("a")->currencyCost.has_value());

    // The shipped configuration offers the money bag.
    ASSERT_NE(Remote().rewardedData.GetValue("money_bag"), nullptr);
    EXPECT_TRUE(Remote().gameStateData.contains("money_bag"));
    EXPECT_TRUE(Remote().moneyBagData.Enabled());
}

/// An item of the test kind under a manager, with its timers and a condition on a flag.
class RewardItemTest : public RewardCountersTest {
protected:
    // Two cycle entries with different times let a test tell which one is running: 60 s hidden and
    // 20 s shown, or 90 s and 25 s. The cap is 2 claims a day, and an effect works for at least 30
    // s.
    RewardItemTest() {
        SetRemote(R"({"rewarded_data": {"enabled": true, "data": {"test_bag": {
                          "enabled": true, "max_claim_per_irl_day": 2, "minimum_work_duration": 30, "durations": [
                              {"show_duration": 60, "hide_duration": 20, "hide_interval": 5},
                              {"show_duration": 90, "hide_duration": 25, "hide_interval": 5}]}}},
                      "game_state_data": {"test_bag": {"data": [{"activity_type": "all_states_active",
                          "states": [{"game_state": "level_laundry", "is_active": true}]}]}}})");
        // The remote condition asks for this flag. Without it the item would not show, whatever
        // its timers say.
        HoldFlag("level_laundry");
        Saver();
    }

    TestRewardItem& AddItem(bool withPopup = false) {
        auto& item = MakeItem<TestRewardItem>("TestReward");
        engine::SceneObject& object = item.GetObject();
        // The item follows its remote condition through this listener, so it has to be in place
        // before Started.
        item.baseRefs->listener = object.AddChild("Remote").AddComponent<RemoteGameStateListener>();
        if (withPopup) AddPopup(item);
        return Started(item);
    }

    /// An item of the test's reward with its timers, not yet started.
    template <class Item>
    static Item& MakeItem(const char* name) {
        // Created inactive, so that the id, references and timers can be filled in before the
        // components wake.
        engine::SceneObject& object = engine::SceneObject::Create(name, false);
        auto& item = object.AddComponent<Item>();
        item.idHolder = content::Id(kId);
        auto& refs = object.AddComponent<RewardBaseRefs>();
        item.baseRefs = refs;
        refs.showTimer = object.AddChild("Show").AddComponent<TimerElement>();
        refs.hideTimer = object.AddChild("Hide").AddComponent<TimerElement>();
        return item;
    }

    // Needs the baseRefs that MakeItem sets, and must come before Started, since the item takes up
    // its references as it starts.
    static void AddPopup(BaseRewardItem& item) {
        engine::SceneObject& popup = item.GetObject().AddChild("Popup");
        item.baseRefs->uiRefs = popup.AddComponent<RewardUIReferenceHolder>();
        auto& panel = popup.AddComponent<ScaleDisplay>();
        panel.panel = popup.AddChild("Shown");
        // Short animations, so that opening and closing hardly weigh in the measured times.
        panel.SetDurations(0.1f);
        item.baseRefs->uiRefs->panel = panel;
    }

    // The last step of building an item, after the wiring. The first Step lets the woken
    // components start before Init uses them, the second lets the item settle into its cycle.
    template <class Item>
    Item& Started(Item& item) {
        item.GetObject().SetActive(true);
        Step();
        item.Init();  // As the manager does when it starts.
        Step();
        return item;
    }

    /// Seconds until it shows, and then until it goes, up to a limit.
    float Until(const BaseRewardItem& item, bool showing, float limit = 400) {
        float waited = 0;
        while (item.IsShowing() != showing && waited < limit) {
            RunFor(0.5f);
            waited += 0.5f;
        }
        return waited;
    }
};

TEST_F(RewardItemTest, ShowsOnItsCycleAndAClaimKeepsTheEntryInUse) {
    TestRewardItem& item = AddItem();
    ASSERT_TRUE(item.IsAvailable());
    EXPECT_NEAR(Until(item, true), 60, 1);
    EXPECT_NEAR(Until(item, false), 20, 1);  // Timed out: the next entry.
    // 90 s and not 60 shows that running out of time moved the cycle to the second entry.
    EXPECT_NEAR(Until(item, true), 90, 1);
    item.ClaimByAd();
    Step();
    EXPECT_FALSE(item.IsShowing());
    EXPECT_EQ(item.DailySaveData().claim, 1);
    // Both shows so far are counted, the one that timed out and the one that was claimed.
    EXPECT_EQ(item.DailySaveData().show, 2);
    // A claim keeps the entry that was in use.
    EXPECT_NEAR(Until(item, true), 90, 1);
    // 25 s is the shown time of the second entry; had the claim moved the cycle on, the two waits
    // would have been 60 and 20.
    EXPECT_NEAR(Until(item, false), 25, 1);
}

TEST_F(RewardItemTest, StopsAtItsDailyCapUntilTheDateChanges) {
    // Stored before the item exists, so it starts with its cap of 2 already reached. 300 s is far
    // beyond the 60 s after which it would show.
    Saver().SaveRewardData(kId, {.claim = 2});
    TestRewardItem& item = AddItem();
    EXPECT_EQ(Until(item, true, 300), 300);

    // The next day, the counts read afresh when the item starts again.
    WallClock::Advance(engine::TimeSpan::FromDays(1));
    TestRewardItem& next = AddItem();
    // The saved record still carries yesterday's date, so its 2 claims read as 0 and the cycle
    // runs again.
    EXPECT_EQ(next.DailySaveData().claim, 0);
    EXPECT_NEAR(Until(next, true), 60, 1);
}

TEST_F(RewardItemTest, HidesAtOnceWhenItsConditionFailsAndWithoutARecordNeverStarts) {
    TestRewardItem& item = AddItem();
    Until(item, true);
    HoldFlag("level_laundry", false);
    Step(2);
    EXPECT_FALSE(item.IsShowing());
    // 200 s is longer than either hidden time, so the item is held back by the failed condition
    // and not by a timer still running.
    EXPECT_EQ(Until(item, true, 200), 200);

    // With no condition record for its id the item is not available at all; a missing record does
    // not count as a condition that holds.
    Remote().gameStateData.clear();
    TestRewardItem& orphan = AddItem();
    EXPECT_FALSE(orphan.IsAvailable());
}

// The shown time stands still while the popup is open; a claim by ad waits the remote delay before it is granted.
TEST_F(RewardItemTest, TheOpenPopupHoldsTheShownTimeAndAnAdClaimWaitsItsDelay) {
    Remote().rewardedData.adWatchEarnRewardDelay = 1.5f;
    TestRewardItem& item = AddItem(true);
    ToggleablePanel& popup = *item.baseRefs->uiRefs->panel;
    std::vector<RewardItemAction> actions;
    // The lambda writes to a local vector, which lives as long as the test body that moves time
    // on.
    item.onActionTriggered.Add(&item, [&](RewardItemAction action) { actions.push_back(action); });

    Until(item, true);
    RunFor(5);
    popup.Show();
    RunFor(30);
    EXPECT_TRUE(item.IsShowing()) << "past its 20 s while the popup is open";
    popup.Hide();
    // 5 of the 20 s were used before the popup opened, and the 30 s with it open do not count, so
    // 15 remain.
    EXPECT_NEAR(Until(item, false), 15, 1) << "the rest of its time";

    Until(item, true);
    popup.Show();
    // Drops the actions of the earlier shows, so the list holds just what the claim causes.
    actions.clear();
    item.ClaimByAd();
    using enum RewardItemAction;
    // The claim is announced and the popup closed at once, while the reward itself is still to
    // come.
    EXPECT_EQ(actions, std::vector{ClaimPreStart});
    EXPECT_FALSE(popup.IsShowing());
    // 1.3 s is short of the 1.5 s delay and 1.3 + 0.4 = 1.7 s is past it, so the two checks
    // bracket the grant.
    RunFor(1.3f);
    EXPECT_EQ(actions, std::vector{ClaimPreStart});
    RunFor(0.4f);
    // The order is part of what listeners can rely on: the hide comes after the claim is complete.
    EXPECT_EQ(actions, (std::vector{ClaimPreStart, ClaimStart, Claimed, Hide}));
    EXPECT_FALSE(item.IsShowing());
}

// A new day goes back to the first entry of the cycle; an item on show stays on show.
TEST_F(RewardItemTest, ADayStartGoesBackToTheFirstEntry) {
    TestRewardItem& item = AddItem();
    Until(item, true);
    Until(item, false);  // Timed out: the second entry is next.
    // Raised directly on the shared event, which the item hears without a day cycle manager in the
    // scene. Without the reset the next waits would be 90 and 25 s.
    DayCycleManager::onDayChanged.Raise(true);
    EXPECT_NEAR(Until(item, true), 60, 1);
    EXPECT_NEAR(Until(item, false), 20, 1);

    Until(item, true);
    // This time the item is on show when the day begins, and the event must not take it away.
    DayCycleManager::onDayChanged.Raise(true);
    Step();
    EXPECT_TRUE(item.IsShowing());
}

// A popup that carries shop cards is used, and its item offered, only while every card can be bought: one that was
// bought before the item started removes itself, and the item keeps its own popup and never shows.
TEST_F(RewardItemTest, AShopPanelIsOfferedOnlyWhileAllItsCardsCanBeBought) {
    // The unsold case has to run first: Earn marks the product as bought, and the second pass
    // depends on that.
    for (const bool boughtBefore : {false, true}) {
        SCOPED_TRACE(boughtBefore ? "bought before" : "for sale");
        if (boughtBefore) content::products::Get(content::products::kStarterBundle).Earn();
        auto& item = MakeItem<TestRewardItem>("ShopPanelReward");
        engine::SceneObject& object = item.GetObject();
        item.baseRefs->listener = object.AddChild("Remote").AddComponent<RemoteGameStateListener>();
        AddPopup(item);
        // Remembered so that the test can later tell whether the item kept this popup or switched
        // to the one with the cards.
        const engine::Ref<RewardUIReferenceHolder> ownPopup = item.baseRefs->uiRefs;

        engine::SceneObject& shopPopup = object.AddChild("ShopPopup");
        shopPopup.SetActive(false);
        item.baseRefs->uiRefsIAP = shopPopup.AddComponent<RewardUIReferenceHolder>();
        auto& panel = shopPopup.AddComponent<ScaleDisplay>();
        panel.panel = shopPopup.AddChild("Shown");
        item.baseRefs->uiRefsIAP->panel = panel;
        IAPShopProduct& card = content::shop_cards::OfferCard(content::kit::ScreenCanvas(shopPopup.AddChild("Canvas")),
                                                              content::products::kStarterBundle, "reward_item");
        // A card whose product is already bought destroys itself, which is how the item finds a
        // card missing from its popup.
        card.purchasedActionType = OnPurchasedActionType::Destroy;
        auto& cards = object.AddComponent<RewardIAPHandler>();
        // The handler judges the cards in this list, so the card must be entered before the item
        // starts.
        cards.productInitializer.products = {card};
        item.iapPanelActive = true;
        item.rewardIAPHandler = cards;

        Started(item);
        ASSERT_TRUE(item.IsAvailable());
        // Availability holds in both passes; just the permission to show depends on the cards.
        EXPECT_EQ(item.CanShow(), !boughtBefore);
        if (boughtBefore) {
            EXPECT_EQ(item.baseRefs->uiRefs, ownPopup) << "its own popup stays";
            EXPECT_EQ(Until(item, true, 200), 200) << "it never shows";
        } else {
            // At start the item swapped its popup reference for the shop popup, so later code that
            // uses uiRefs reaches the cards.
            EXPECT_EQ(item.baseRefs->uiRefs.Get(), item.baseRefs->uiRefsIAP.Get());
            EXPECT_NEAR(Until(item, true), 60, 1);
        }
        // Ends this pass's item before the next one is built under the same id.
        engine::Destroy(object);
        Step();
    }
}

/// An effect that ends on an event of the game, but not before its minimum time.
class TimedSetter : public RewardItemEffectSetter {
public:
    using RewardItemEffectSetter::MatchCondition;

protected:
    bool ConditionMatched() const override { return conditionMatched && isTimerFinished; }
};

TEST_F(RewardItemTest, AnEffectLastsUntilItsEventAndItsMinimumTimeOnEveryClaim) {
    TestRewardItem& item = AddItem();
    auto setup = [](const char* id) {
        // Spawn gets a function that fills in the id and the timer of the new setter, so the two
        // setters differ in nothing but their id.
        return [id](TimedSetter& setter) {
            setter.idHolder = content::Id(id);
            setter.timerElement = setter.GetObject().AddChild("MinimumTime").AddComponent<TimerElement>();
        };
    };
    TimedSetter& setter = Spawn<TimedSetter>(setup(kId));
    TimedSetter& other = Spawn<TimedSetter>(setup("other_reward"));
    std::vector<bool> changes;
    // The event is shared by all setters, so changes are filtered by id.
    RewardItemEffectSetter::OnEffectChanged.Add(&setter, [&](const std::string& id, bool on) {
        if (id == kId) changes.push_back(on);
    });

    // Two claims are as many as the daily cap allows.
    for (int claim = 0; claim < 2; ++claim) {
        Until(item, true);
        item.ClaimByAd();
        RunFor(1);
        ASSERT_TRUE(setter.EffectApplied()) << claim;
        EXPECT_FALSE(other.EffectApplied());
        // The event comes early: the effect waits out its minimum time, on the second claim as on the first.
        setter.MatchCondition();
        // About 21 s after the claim the event has long come but the 30 s minimum has not passed;
        // 10 s later, at 31, it has. The second round fails if the finished timer or the matched
        // event is left over from the first.
        RunFor(20);
        EXPECT_TRUE(setter.EffectApplied()) << claim;
        RunFor(10);
        EXPECT_FALSE(setter.EffectApplied()) << claim;
    }
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
    // The lambda refers to a vector local to this test, so it must leave the shared event before
    // the vector goes.
    RewardItemEffectSetter::OnEffectChanged.RemoveAll(&setter);
}

TEST(MoneyBagSizes, TheNextBagUpFromWhatIsNeeded) {
    // The sizes are written out of order, so taking the first one that is big enough would not do:
    // 1 must give 100, not 500.
    const engine::OrderedMap<int, std::string> table{{500, "medium"}, {100, "small"}, {2000, "large"}};
    struct Case {
        float needed;
        int value;
        const char* name;
    };
    // The smallest size not below the need wins: 320 gives 500, and 100 fits 100 exactly. 2500 is
    // above every size and gets the largest, 2000.
    for (const Case& c : {Case{320, 500, "medium"}, Case{100, 100, "small"}, Case{1, 100, "small"},
                          Case{2500, 2000, "large"}, Case{2000, 2000, "large"}}) {
        const auto [value, name] = MoneyBagDataSetter::GetClosestHigherValuePair(c.needed, table);
        EXPECT_EQ(value, c.value) << c.needed;
        EXPECT_EQ(name, c.name) << c.needed;
    }
    // An empty table gives -1 and no name, a result callers can tell from a real size.
    const auto [value, name] = MoneyBagDataSetter::GetClosestHigherValuePair(50, {});
    EXPECT_EQ(value, -1);
    EXPECT_EQ(name, "");
}

TEST_F(RewardCountersTest, APointKeptForTheRewardWinsOverANearerOne) {
    auto& controller = Spawn<RewardPointController>();
    // Adds a point to the controller's slots. A forced point carries the test reward's id and is
    // thereby kept for it.
    auto add = [&](engine::Vector3 at, bool forced, bool occupied) {
        auto& point = Spawn<RewardPoint>();
        point.GetTransform().SetPosition(at);
        if (forced) point.forcedToFindIds.push_back(content::Id(kId));
        point.SetOccupied(occupied);
        controller.rewardSlots.push_back(point);
        return engine::Ref<RewardPoint>(point);
    };
    const auto near = add({1, 0, 0}, false, false);
    const auto far = add({5, 0, 0}, false, false);
    engine::Ref<RewardPoint> found;
    ASSERT_TRUE(controller.GetRewardPoint({0, 0, 0}, content::Id(kId), found));
    EXPECT_EQ(found, near);
    // The nearest point drops out once occupied, and the next free one, at distance 5, is taken.
    near->SetOccupied(true);
    ASSERT_TRUE(controller.GetRewardPoint({0, 0, 0}, content::Id(kId), found));
    EXPECT_EQ(found, far);
    // Farthest away and marked occupied, yet it wins: for its own reward a kept point goes before
    // both distance and occupation.
    const auto kept = add({9, 0, 0}, true, true);
    ASSERT_TRUE(controller.GetRewardPoint({0, 0, 0}, content::Id(kId), found));
    EXPECT_EQ(found, kept);
    // The result of the call is tested first because found still holds the kept point from the
    // search above. Either no point or a different one passes for a foreign id.
    EXPECT_FALSE(controller.GetRewardPoint({0, 0, 0}, content::Id("money_bag"), found) && found == kept);
}

// An empty table of bag sizes would offer an invisible bag that pays nothing.
TEST_F(RewardCountersTest, AMoneyBagWithoutSizesDoesNotShow) {
    auto& manager = Spawn<RewardManager>();
    auto& controller = Spawn<RewardPointController>();
    controller.rewardSlots.push_back(Spawn<RewardPoint>());
    // Gives the manager time to find the controller, which the next line insists on.
    Step(2);
    ASSERT_TRUE(manager.PointController());
    // Raised after the ASSERT above, so a failure there cannot leave the shared flag set for later
    // tests; the end of the test lowers it.
    SceneLoader::SetIsLevelLoaded(true);
    auto& bag = Spawn<MoneyBagRewardWorld>([](MoneyBagRewardWorld& item) { item.idHolder = content::Id("money_bag"); });

    Remote().moneyBagData.valueAssetPair = {{100, "small"}};
    EXPECT_TRUE(bag.CanShow());
    // Nothing but the table changes between the two checks, so the refusal comes from the missing
    // sizes.
    Remote().moneyBagData.valueAssetPair.clear();
    EXPECT_FALSE(bag.CanShow());
    SceneLoader::SetIsLevelLoaded(false);
}

/// A world reward of the test kind on a stage with a camera at the origin looking down +z: one reward point in view,
/// one far to the side.
class WorldRewardTest : public RewardItemTest {
protected:
    /// A world reward whose claim is granted at once.
    class TestWorldItem : public RewardItemWorld {
    protected:
        engine::Routine EarnRewardRoutine() override {
            ExecuteClaimTasks();
            co_return;
        }
    };

    // The stage comes first because it brings the player and camera. Manager and points then get
    // two steps to find each other before the level counts as loaded.
    WorldRewardTest() {
        support::LoadShowStage();
        Spawn<RewardManager>();
        auto& controller = Spawn<RewardPointController>();
        for (const engine::Vector3& at : {kInView, kAside}) {
            auto& point = Spawn<RewardPoint>();
            point.GetTransform().SetPosition(at);
            controller.rewardSlots.push_back(point);
        }
        Step(2);
        SceneLoader::SetIsLevelLoaded(true);
    }
    ~WorldRewardTest() override { SceneLoader::SetIsLevelLoaded(false); }

    // Valid once the constructor has loaded the stage, which supplies the LevelReferences
    // instance.
    static engine::Transform& Player() { return *LevelReferences::Instance()->playerTransform; }

    TestWorldItem& AddWorldItem() {
        auto& item = MakeItem<TestWorldItem>("TestWorldReward");
        engine::SceneObject& object = item.GetObject();
        // Times the checks for a nearer point; it is separate from the show and hide timers that
        // MakeItem adds.
        item.baseRefs->hideIntervalTimer = object.AddChild("Hop").AddComponent<TimerElement>();
        engine::SceneObject& body = object.AddChild("Body");
        item.worldRefs = body.AddComponent<RewardWorldRefs>();
        auto& display = body.AddComponent<ScaleDisplay>();
        display.panel = body.AddChild("Shown");
        display.SetDurations(0.1f);
        item.worldRefs->scaleDisplay = display;
        // The zone is a child of the panel that the display shows and hides, so it belongs to the
        // visible part of the item.
        item.worldRefs->waitZone = content::AddWaitZone(display.panel->AddChild("Zone"), {.icon = "money"});
        AddPopup(item);
        return Started(item);
    }

    // The camera looks along z, so the first point is straight ahead. The second is 400 to the
    // side at a depth of 10, nearly 89 degrees off the view direction.
    static constexpr engine::Vector3 kInView{0, 0, 10}, kAside{400, 0, 10};
};

// The shown time stands still while the player stands at the item, before its popup opens as after; a full bar opens
// the popup and stepping off closes it.
TEST_F(WorldRewardTest, StandingAtTheItemHoldsItsTimeAndAFullBarOpensThePopup) {
    // The fields are hidden time, shown time and hop interval. An interval of 100 s keeps hops out
    // of this test.
    Remote().rewardedData.data[kId].rewardDurations = {{60, 20, 100}};
    TestWorldItem& item = AddWorldItem();
    WaitZone& zone = *item.worldRefs->waitZone;
    const ToggleablePanel& popup = *item.baseRefs->uiRefs->panel;
    // Raising the panel's button event with the item's id shows it at once, without the 60 s wait.
    RewardItemPanel::OnPanelButtonClick.Raise(kId);
    ASSERT_TRUE(item.IsShowing());
    EXPECT_TRUE(zone.Enabled());
    RunFor(5);

    // Zone states are raised by hand, so no character has to walk in and no bar has to fill.
    const auto report = [&zone](ZoneState state) { zone.onZoneAction.Raise(ZoneAction{.zoneState = state}); };
    report(ZoneState::CharacterEnter);
    RunFor(30);
    EXPECT_TRUE(item.IsShowing()) << "held while he stands there";
    report(ZoneState::ReadyForAction);
    Step(2);
    EXPECT_TRUE(popup.IsShowing());
    report(ZoneState::CharacterExit);
    Step(2);
    EXPECT_FALSE(popup.IsShowing());
    // 5 s ran before the player arrived and the time he stood there does not count, which leaves
    // 15 of 20.
    EXPECT_NEAR(Until(item, false), 15, 1) << "the rest of its time";
    EXPECT_FALSE(zone.Enabled());
}

// Every hide-interval + 0.25 s the item looks for a nearer point, but only while it is out of view and at least 3 s
// of its shown time are left; a hop counts as a hide and a new show.
TEST_F(WorldRewardTest, AnItemOutOfViewHopsToTheNearestPointWhileEnoughOfItsTimeIsLeft) {
    struct Case {
        const char* name;
        engine::Vector3 first;  // Where the player stands as it shows; the item takes the point nearest to him.
        int hideDuration;
        bool hops;
    };
    // At the first check, 5.25 s in, a show of 20 s has 14.75 s left and may hop, while one of 8 s
    // has 2.75 s left, under the 3 s needed.
    for (const Case& c : {Case{"out of view", kAside, 20, true}, Case{"in view", kInView, 20, false},
                          Case{"under 3 s left", kAside, 8, false}}) {
        SCOPED_TRACE(c.name);
        Remote().rewardedData.data[kId].rewardDurations = {{60, c.hideDuration, 5}};
        Player().SetPosition(c.first);
        // The points are shared by the passes, so each pass begins with both free.
        for (const auto& point : engine::FindComponents<RewardPoint>()) point->SetOccupied(false);
        TestWorldItem& item = AddWorldItem();
        // The passes use one id on one date, so the stored count grows from pass to pass and just
        // the difference is compared.
        const int shows = item.DailySaveData().show;
        std::vector<RewardItemAction> actions;
        item.onActionTriggered.Add(&item, [&](RewardItemAction action) { actions.push_back(action); });
        RewardItemPanel::OnPanelButtonClick.Raise(kId);
        ASSERT_TRUE(item.IsShowing());
        const engine::Ref<RewardPoint> first = item.Point();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->GetTransform().Position(), c.first);
        // Makes sure the camera agrees with the table: the item must be visible exactly when it
        // did not start at the far point.
        EXPECT_NE(VisibilityChecker::IsVisible(item.worldRefs->GetTransform()), c.first == kAside);

        // The player walks over to the other point; the first check of the place comes 5.25 s after the show.
        const engine::Vector3 other = c.first == kAside ? kInView : kAside;
        Player().SetPosition(other);
        // Long enough for the check at 5.25 s, too short for a second one, and still within the
        // shortest shown time of 8 s.
        RunFor(5.5f);
        ASSERT_TRUE(item.IsShowing());
        ASSERT_TRUE(item.Point());
        EXPECT_EQ(item.Point()->GetTransform().Position(), c.hops ? other : c.first);
        EXPECT_EQ(item.GetTransform().Position(), c.hops ? other : c.first);
        // A hop must free the point it leaves, or that place would stay blocked for other rewards;
        // the item's present point is occupied either way.
        EXPECT_EQ(first->Occupied(), !c.hops);
        EXPECT_TRUE(item.Point()->Occupied());
        using enum RewardItemAction;
        const std::vector<RewardItemAction> expected = c.hops ? std::vector{Show, Hide, Show} : std::vector{Show};
        EXPECT_EQ(actions, expected);
        EXPECT_EQ(item.DailySaveData().show - shows, c.hops ? 2 : 1);
        engine::Destroy(item.GetObject());
        Step();
    }
}

}  // namespace
}  // namespace game
