/*
 * Checks which reward choices a finished training offers, how one is taken for capsules or for an
 * ad, and what is kept when the game is left midway. The fixture installs a generated remote
 * config and an ad adapter whose ads the tests end by hand. Open writes the training progress to
 * the save and then builds the schedule and the panel, and Celebrate brings the panel up if there
 * is something to offer. Tests then press real buttons and compare wallet totals, the saved claim
 * count and the panel's state. A yard has to be destroyed before the next Open, since the lookups
 * search the whole scene.
 */
#include <fmt/format.h>

#include "content/economy/upgrades.h"
#include "content/screens/training_reward_screen.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/window/window.h"
#include "foundation/managers/game_manager.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/timers/timer_element.h"
#include "idle/upgrades/upgrade_controller.h"
#include "idle/views/character_upgrade_view.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_data.h"
#include "minigames/daily_training/daily_quest_ui_handler.h"
#include "presentation/buttons/reward_ad_button.h"
#include "presentation/costs/currency_layout_handler.h"
#include "presentation/costs/currency_ui_container.h"
#include "presentation/costs/multiple_currency_button.h"
#include "presentation/ui/toggleable_panel.h"
#include "prison/player/player_celebrate_handler.h"
#include "services_sdk/adapters/adapter_loader.h"
#include "shop/ads/ads_manager.h"
#include "shop/rewards/currency_earn_view.h"
#include "shop/rewards/customized_character_reward_view.h"
#include "shop/rewards/quest_reward_controller.h"
#include "support/held_ads.h"
#include "support/shop_test.h"

namespace game {
namespace {

using content::currencies::kCapsule;
using content::currencies::kDiamond;
using content::currencies::kGold;
using content::currencies::kMoney;
using engine::Ref;
using engine::SceneObject;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr char kPower[] = "player_power";
// Goes into both the generated config and the expected balances, so the two move together. Tests
// that earn a literal 10 capsules need it to stay at 10 or below.
constexpr int kPrice = 4;

/// Seven trainings 20 hours apart, each with these rewards and a price of 4 capsules; three default pairs.
std::string Trainings(const std::string& rewards) {
    std::string collection;
    for (int i = 0; i < 7; ++i) {
        // The comma goes before each entry but the first, which keeps the joined list valid JSON.
        // Doubled braces come out as single ones.
        collection += fmt::format(R"({}{{"title": "Day {}", "quests": "weights", "capsule_cost": {},
                                      "rewards": [{}]}})",
                                  i ? "," : "", i + 1, kPrice, rewards);
    }
    // The joined entries are passed as an argument, so their single braces are copied as they are
    // and not read as format fields.
    return fmt::format(R"({{"daily_quest_collection": {{
        "enabled": true, "next_quest_hours": 20, "collection": [{}],
        "default_rewards": [{{"currency": "money", "amount": 100}}, {{"currency": "gold", "amount": 2}},
                            {{"currency": "diamond", "amount": 1}}],
        "activity_data": {{"data": [{{"activity_type": "all_states_active",
                                     "states": [{{"game_state": "level_quest", "is_active": true}}]}}]}}
    }}}})",
                       collection);
}

// The upgrade stands in the middle, so in the default setup choices 0 and 2 are currencies and
// choice 1 is the upgrade; the tests index by that. The amounts 50 and 5 differ from the defaults
// 100 and 2, which shows whether a pair was replaced.
constexpr char kMixed[] =
    R"({"currency": "money", "amount": 50}, {"currency": "player_power", "amount": 1},
       {"currency": "gold", "amount": 5})";

/// The training yard's schedule and reward panel over the shipped interface, with rewarded ads that end when the
/// test says so.
class TrainingRewardsTest : public support::ShopTest {
protected:
    TrainingRewardsTest() {
        SetRemote(Trainings(kMixed));
        ads = Spawn<support::HeldAds>();
        OrbiskSDK::AdapterLoader::AddAdapter<OrbiskSDK::IAdMediationAdapter>(*ads);
        Spawn<GameManager>();
        Spawn<AdsManager>([](AdsManager& manager) {
            manager.SetEnabled(false);
            manager.interstitialTimer = manager.GetObject().AddComponent<TimerElement>();
            manager.rewardInvoker = manager.GetObject().AddComponent<GameStateInvoker>();
            manager.rewardInvoker->gameStateData.gameState = engine::Assets::Create<GameState>("ads_watched");
        });
        // The event is static and the callback captures this fixture, so the destructor has to
        // remove it; otherwise a later raise would write to a destroyed object.
        _listener = QuestRewardController::OnPanelHide.Add([this] { ++panelHides; });
        Step();
    }
    ~TrainingRewardsTest() override { QuestRewardController::OnPanelHide.Remove(_listener); }

    /// The yard as a level load makes it: the schedule first, then the panel.
    void Open(int completed = 0, double hoursSinceLast = 21) {
        // The progress is written before the yard is built, so the schedule starts from it. With
        // trainings 20 hours apart, the default 21 hours makes the next one ready, while 0 or 0.1
        // does not.
        Persist().QuestSaveData().completeCount = completed;
        Persist().QuestSaveData().lastCompleteDate =
            engine::DateTime::Now() - engine::TimeSpan::FromHours(hoursSinceLast);
        // The new yard and panel replace the held references only; an earlier yard is not removed
        // here.
        yard = Build("Yard", [this](SceneObject& root) {
            auto& cards = root.AddChild("Cards").AddComponent<DailyQuestUIHandler>();
            auto& controller = root.AddChild("Schedule").AddComponent<DailyQuestController>();
            controller.dailyQuestUIHandler = cards;
            const auto canvas = content::kit::ScreenCanvas(root.AddChild("RewardCanvas"), 40);
            panel = content::training_reward_screen::Add(canvas, {.upgradeIds = upgradeIds});
        });
        Step(3);
    }

    /// Leaves the game and starts it again in the yard: what the player has comes back from what was saved. The
    /// player switches away, or, with `quits`, the game is closed, which it can be only once in a test.
    void Restart(int completed, double hoursSinceLast, bool quits = false) {
        // Either branch is the moment at which progress has to reach the save, because everything
        // holding it in memory is torn down next.
        if (quits) {
            GetWorld().Quit();
        } else {
            GetWorld().SetFocus(false);
        }
        Step();
        engine::Destroy(*yard);
        Step();
        engine::Destroy(*PersistManager::Instance());
        Step();
        Spawn<PersistManager>();
        RestartEconomy();
        Step(2);
        GetWorld().SetFocus(true);
        // Checked before Open, which writes the same number into the save itself and would hide a
        // lost or doubled claim.
        EXPECT_EQ(Persist().QuestSaveData().completeCount, completed);
        Open(completed, hoursSinceLast);
    }

    /// The player's celebration has ended.
    void Celebrate() {
        // Raises the start and then the end of a celebration, and leaves half a second for the
        // panel to come up.
        PlayerCelebrateHandler::OnCelebrationStateChanged.Raise(true);
        PlayerCelebrateHandler::OnCelebrationStateChanged.Raise(false);
        RunFor(0.5f);
    }

    // Reads through the current panel, so it is valid only between an Open and the destruction of
    // that yard.
    const std::vector<Ref<CustomizedReward>>& Choices() const { return panel->rewardInitializer.ActiveRewards(); }
    CustomizedReward& Choice(int index) const { return *Choices().at(index); }
    // Throws std::bad_cast for an upgrade choice, so pass only a choice known to be a currency.
    static CurrencyEarnView& CurrencyChoice(CustomizedReward& choice) {
        return dynamic_cast<CurrencyEarnView&>(choice);
    }

    /// Each choice as its id, with the amount of a currency choice.
    std::vector<std::string> Offered() const {
        std::vector<std::string> offered;
        for (const auto& choice : Choices()) {
            // The pointer cast gives null for an upgrade, which is then listed by its id alone:
            // "money 100" against "player_power".
            const auto* currency = dynamic_cast<const CurrencyEarnView*>(choice.Get());
            offered.push_back(currency ? fmt::format("{} {}", choice->Id(), currency->Pair()->amount) : choice->Id());
        }
        return offered;
    }

    // Takes the parents into account, so it is false for everything on a hidden panel, unlike
    // Offers, which reads the object's own switch.
    static bool Shown(const engine::Component& component) { return component.GetObject().ActiveInHierarchy(); }
    /// On offer, whether the panel is up or not.
    static bool Offers(const engine::Component& component) { return component.GetObject().ActiveSelf(); }
    bool IsUp() const { return panel->rewardPanel->IsShowing(); }
    engine::Button& Exit() const { return *panel->exitButtons.at(0); }
    // Read from the save and not from the panel. Open sets this count, so after Open(1) a claim
    // brings it to 2.
    static int Claimed() { return Persist().QuestSaveData().completeCount; }
    static int PowerLevel() { return upgrade(kPower).Level(); }
    // Inactive objects are searched too, because tests need the controller before the panel is up.
    // An unknown id throws, which fails the test at once.
    static UpgradeController& upgrade(std::string_view id) {
        for (const auto& controller : engine::FindComponents<UpgradeController>(engine::Inactive::Include)) {
            if (controller->upgradeData->baseIdContainer.UpgradeID() == id) return *controller;
        }
        throw std::invalid_argument("no such upgrade");
    }

    void TapAd(CustomizedReward& choice, bool watched = true) {
        Tap(*choice.rewardAdButton);
        Step();
        // On failure this leaves only the helper; the calling test runs on.
        ASSERT_TRUE(ads->finish);
        // The callback is emptied before it is called, so one ad cannot be finished twice, and a
        // new ad requested from inside the call keeps its own callback.
        std::exchange(ads->finish, {})(watched);
        Step();
    }

    /// Those that the panel offers as choices of their own.
    std::vector<std::string> upgradeIds = {kPower};
    Ref<support::HeldAds> ads;
    Ref<SceneObject> yard;
    Ref<QuestRewardController> panel;
    // Counts hides over the whole test, across every yard it opens.
    int panelHides = 0;

private:
    engine::ListenerId _listener;
};

// Building the choices.

struct OfferCase {
    const char* name;
    std::string rewards;
    /// The upgrade's level has nowhere to go.
    bool powerAtMaximum;
    // Expected choices in panel order, written the way Offered writes them.
    std::vector<std::string> offered;
};

class TrainingRewardOffers : public TrainingRewardsTest, public testing::WithParamInterface<OfferCase> {};

// Pairs naming an offered upgrade keep their place, and each other pair takes the next default in
// order, whatever its own currency. For the mixed rewards, money takes "money 100", the upgrade
// stays, and gold takes "gold 2".
TEST_P(TrainingRewardOffers, MainChoicesStandForTheirPairsAndDefaultsForTheRest) {
    const OfferCase& offer = GetParam();
    SetRemote(Trainings(offer.rewards));
    if (offer.powerAtMaximum) {
        // The upgrade's controller is found in the scene, so a yard is needed to raise the level.
        // That yard is then replaced, because the choices have to be built anew with the level
        // already at its maximum.
        Open();
        while (!upgrade(kPower).SaveData().isMax) upgrade(kPower).ForceUpgrade();
        engine::Destroy(*yard);
        Step();
    }
    Open();
    EXPECT_THAT(Offered(), ElementsAreArray(offer.offered));

    // Every choice costs the training's price in capsules, the upgrade's level too.
    for (const auto& choice : Choices()) EXPECT_TRUE(Offers(*choice)) << choice->Id();
    // Walks all upgrade views and not just the offered ones, so that an upgrade left out at its
    // maximum is also checked to be switched off.
    for (const auto& upgradeChoice : engine::FindComponents<CustomizedCharacterRewardView>(engine::Inactive::Include)) {
        if (!std::ranges::count(Choices(), Ref<CustomizedReward>(upgradeChoice))) {
            EXPECT_FALSE(Offers(*upgradeChoice)) << "a main choice that is not on offer stays hidden";
            continue;
        }
        const auto costs = upgradeChoice->view->upgradeController->Costs();
        ASSERT_TRUE(costs);
        // Asserted, not expected, since the next lines index the first element.
        ASSERT_EQ(costs->values.size(), 1);
        EXPECT_EQ(costs->values[0].type->id, kCapsule);
        EXPECT_EQ(costs->values[0].amount, kPrice);
    }
    for (const auto& choice : Choices()) {
        const auto* currency = dynamic_cast<const CurrencyEarnView*>(choice.Get());
        if (!currency) continue;
        // Looks at the price shown on the button; the upgrade's cost was checked above through its
        // controller.
        const CurrencyLayoutHandler& price = *currency->currencyButton->currencyLayoutHandler;
        ASSERT_EQ(price.ActiveContainers().size(), 1);
        EXPECT_EQ(price.FirstCurrencyId(), kCapsule);
        EXPECT_EQ(price.ActiveContainers()[0]->valueText->Text(), std::to_string(kPrice));
    }
}

// In the last case six pairs meet three defaults: money, gold and key use up 100 money, 2 gold and
// 1 diamond, the upgrade needs none, and the final money and gold pairs find nothing left.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TrainingRewardOffers,
    testing::Values(OfferCase{"MainInTheMiddle", kMixed, false, {"money 100", kPower, "gold 2"}},
                    OfferCase{"UpgradeAtItsMaximum", kMixed, true, {"money 100", "gold 2", "diamond 1"}},
                    // More pairs that need a default than there are defaults: the rest are left out.
                    OfferCase{"DefaultsRunOut",
                              R"({"currency": "money", "amount": 1}, {"currency": "gold", "amount": 1},
                                 {"currency": "key", "amount": 1}, {"currency": "player_power", "amount": 1},
                                 {"currency": "money", "amount": 2}, {"currency": "gold", "amount": 3})",
                              false,
                              {"money 100", "gold 2", "diamond 1", kPower}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TrainingRewardsTest, NoTrainingReadyBuildsNoChoicesAndTheCelebrationOpensNothing) {
    // The chain finished; then the yard reloaded straight after a claim, with the next training hours away.
    for (const auto& [completed, hours] : {std::pair{7, 100.0}, std::pair{1, 0.1}}) {
        // Seven completed trainings exhaust the collection however long the wait; one completed
        // 0.1 hours ago is far short of the 20 hours.
        Open(completed, hours);
        EXPECT_TRUE(Choices().empty()) << completed;
        Celebrate();
        EXPECT_FALSE(IsUp()) << completed;
        engine::Destroy(*yard);
        Step();
    }
}

TEST_F(TrainingRewardsTest, EveryShippedTrainingOffersItsUpgradeAndTwoDefaults) {
    SetRemote(engine::ReadAssetFile<engine::RawJson>("remote_config.json").text);
    const DailyQuestCollection& shipped = DailyQuestController::Data();
    ASSERT_TRUE(shipped.Enabled());
    // Has to be set before Open, which hands the list to the panel as it builds it.
    upgradeIds = {"player_power", "player_speed", "player_capacity", "player_stamina", "player_income"};
    for (int day = 0; day < DailyQuestController::QuestCount; ++day) {
        // With this many trainings completed, the next one is the entry at the same index.
        Open(day);
        const std::string upgradeId = shipped.collection[day].rewards.at(0).currency;
        // The amounts 400 and 15 are the shipped defaults, so changing them in the config asset
        // means changing them here.
        EXPECT_EQ(Offered(), (std::vector<std::string>{upgradeId, "money 400", "gold 15"})) << day;
        engine::Destroy(*yard);
        Step();
    }
}

// Taking a choice.

TEST_F(TrainingRewardsTest, ACurrencyChoiceTakenForCapsulesPaysOnceClaimsAndLetsThePlayerOut) {
    Open();
    // Ten capsules leave 6 after the purchase, enough for a second one at 4. The later presses are
    // therefore refused because a choice was taken, not for lack of capsules.
    Earn(10, kCapsule);
    const int money = Total(kMoney);
    Celebrate();
    ASSERT_TRUE(IsUp());
    EXPECT_FALSE(Shown(Exit())) << "no way out before a choice is taken";
    // Raised directly, because the button is hidden at this point.
    Exit().onClick.Raise();
    RunFor(0.5f);
    EXPECT_TRUE(IsUp()) << "an exit pressed before a choice leaves the training's work unclaimed";

    CurrencyEarnView& cash = CurrencyChoice(Choice(0));
    Tap(*cash.currencyButton);
    RunFor(3);
    EXPECT_EQ(Total(kCapsule), 10 - kPrice);
    EXPECT_EQ(Total(kMoney), money + 100);
    EXPECT_EQ(Claimed(), 1);
    EXPECT_TRUE(IsUp()) << "a choice paid for stays on show until the player leaves";
    EXPECT_TRUE(Shown(Exit()));

    // Every other way of taking a choice is gone, and pressing one anyway gives nothing.
    for (const auto& choice : Choices()) {
        EXPECT_FALSE(Shown(*choice->rewardAdButton)) << choice->Id();
        EXPECT_EQ(choice->IsEarned(), choice == Ref<CustomizedReward>(cash)) << choice->Id();
    }
    // Three late attempts: another choice for capsules, the same choice again, and a completed ad.
    // The gold and money totals below would show any of them paying.
    CurrencyChoice(Choice(2)).currencyButton->button->onClick.Raise();
    cash.currencyButton->button->onClick.Raise();
    Choice(2).rewardAdButton->onAdComplete.Raise(true);
    RunFor(3);
    EXPECT_EQ(Total(kGold), 0);
    EXPECT_EQ(Total(kMoney), money + 100);
    EXPECT_EQ(Claimed(), 1);

    Tap(Exit());
    RunFor(0.5f);
    EXPECT_FALSE(IsUp());
    EXPECT_EQ(panelHides, 1);
}

TEST_F(TrainingRewardsTest, AChoiceThePlayerCannotPayForIsNotTaken) {
    Open();
    // One capsule short of the price, the closest balance that still has to be refused.
    Earn(kPrice - 1, kCapsule);
    Celebrate();
    Tap(*CurrencyChoice(Choice(0)).currencyButton);
    Tap(*upgrade(kPower).GetComponent<CharacterUpgradeView>()->buyButton);
    RunFor(3);
    EXPECT_EQ(Total(kCapsule), kPrice - 1);
    EXPECT_EQ(Total(kMoney), 0);
    EXPECT_EQ(PowerLevel(), 0);
    EXPECT_EQ(Claimed(), 0);
    EXPECT_FALSE(Shown(Exit()));
}

TEST_F(TrainingRewardsTest, AnUpgradeChoiceGivesALevelForCapsulesOrForAnAd) {
    // Both rounds share one save, so the level and the claim count carry over. The level is
    // therefore read afresh each time, and the ad round opens with one training completed and ends
    // with 2.
    for (const bool byAd : {false, true}) {
        Open(byAd ? 1 : 0);
        Earn(kPrice, kCapsule);
        const int level = PowerLevel();
        Celebrate();
        CustomizedReward& power = Choice(1);
        ASSERT_EQ(power.Id(), kPower);
        if (byAd) {
            TapAd(power);
        } else {
            Tap(*upgrade(kPower).GetComponent<CharacterUpgradeView>()->buyButton);
            Step();
        }
        EXPECT_EQ(PowerLevel(), level + 1) << byAd;
        EXPECT_EQ(Total(kCapsule), byAd ? kPrice : 0) << byAd;
        EXPECT_TRUE(power.IsEarned());
        EXPECT_EQ(Claimed(), byAd ? 2 : 1);
        RunFor(1);
        EXPECT_EQ(IsUp(), !byAd) << "an ad-taken choice closes the panel by itself";
        engine::Destroy(*yard);
        Step();
        // Empties the wallet between rounds; the ad round leaves its 4 capsules unspent, the paid
        // one leaves 0.
        IdleInventory::SpendCurrency(Total(kCapsule), content::currencies::Get(kCapsule));
    }
}

TEST_F(TrainingRewardsTest, AChoiceTakenForAnAdClosesThePanelSoonAfterAndASkippedAdGivesNothing) {
    Open();
    Celebrate();
    CurrencyEarnView& gold = CurrencyChoice(Choice(2));
    // A skipped ad must leave the choice open, which the second, watched ad then relies on.
    TapAd(gold, false);
    EXPECT_FALSE(gold.IsEarned());
    EXPECT_TRUE(Shown(*gold.rewardAdButton));

    TapAd(gold);
    // The panel is still up at about 0.7 seconds and gone by about 1.1, so the closing delay has
    // to fall between the two.
    RunFor(0.7f);
    EXPECT_TRUE(IsUp());
    EXPECT_EQ(panelHides, 0);
    RunFor(0.4f);
    EXPECT_FALSE(IsUp());
    EXPECT_EQ(panelHides, 1);
    // Time for the gold to finish arriving, so that a second credit on arrival would show in the
    // total.
    RunFor(2);
    EXPECT_EQ(Total(kGold), 2);
    EXPECT_EQ(Total(kCapsule), 0);
    EXPECT_EQ(Claimed(), 1);
}

// Leaving the game while the panel is up.

TEST_F(TrainingRewardsTest, QuittingWithThePanelUpAndComingBackPaysEachRewardOnce) {
    // Before a choice: the training is still to claim, and its choices come again.
    Open();
    Celebrate();
    // Nothing was taken, so the count is still 0, and 21 hours keep the same training ready.
    Restart(0, 21);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"money 100", kPower, "gold 2"}));
    EXPECT_EQ(Total(kMoney), 0);

    // After a choice paid for, before the exit: the reward is the player's, and nothing is offered again.
    Earn(kPrice, kCapsule);
    Celebrate();
    Tap(*CurrencyChoice(Choice(0)).currencyButton);
    RunFor(3);
    // Zero hours since the claim means that the second training is not ready, so an empty list is
    // expected.
    Restart(1, 0);
    EXPECT_TRUE(Choices().empty());
    Celebrate();
    EXPECT_FALSE(IsUp());
    EXPECT_EQ(Total(kMoney), 100);

    // The next training, closed during the short wait after an ad, with the gold still on its way to its bar.
    Restart(1, 21);
    Celebrate();
    TapAd(Choice(2));
    // Shorter than the 0.7 seconds for which the panel is known to stay up after an ad, so the
    // game closes before the panel does.
    RunFor(0.3f);
    // The real quit comes last because a test can do it only once.
    Restart(2, 0, true);
    EXPECT_TRUE(Choices().empty());
    EXPECT_EQ(Total(kGold), 2);
    EXPECT_EQ(Total(kMoney), 100);
}

// The look.

/// The panel at the sizes of phones and tablets, before and after a choice. Set SHOTS to a folder to look at it.
class TrainingRewardLookTest : public TrainingRewardsTest, public testing::WithParamInterface<engine::Vector2> {
protected:
    // The window is created after the base fixture has been set up; the step lets the interface
    // take on its size.
    TrainingRewardLookTest()
        : window(
              {.width = static_cast<int>(GetParam().x), .height = static_cast<int>(GetParam().y), .offscreen = true}) {
        Step();
    }

    // Does nothing but step unless SHOTS is set. The size is part of the file name, so the runs do
    // not overwrite each other.
    void Shot(std::string_view name) {
        Step();
        if (const char* folder = std::getenv("SHOTS")) {
            window.GetGraphics().Capture().SavePng(
                fmt::format("{}/training_reward_{}_{}x{}.png", folder, name, GetParam().x, GetParam().y));
        }
    }

    static void ExpectInReach(const engine::Component& component) {
        EXPECT_TRUE(engine::ui::TouchPointOf(component.GetObject())) << component.GetObject().Name();
    }

    // A member of the derived class, so it is destroyed before the base fixture.
    engine::Window window;
};

TEST_P(TrainingRewardLookTest, TheChoicesAndTheirButtonsFitTheScreen) {
    Open();
    Earn(10, kCapsule);
    Celebrate();
    for (const auto& choice : Choices()) ExpectInReach(*choice->rewardAdButton);
    ExpectInReach(*CurrencyChoice(Choice(0)).currencyButton);
    ExpectInReach(*upgrade(kPower).GetComponent<CharacterUpgradeView>()->buyButton);
    Shot("offered");

    // Paid with capsules and not with an ad, since an ad would close the panel before its exit
    // could be checked.
    Tap(*CurrencyChoice(Choice(2)).currencyButton);
    RunFor(3);
    ExpectInReach(Exit());
    Shot("taken");
}

// The shapes are 9:16, a tall 9:21 and a wide 3:4.
INSTANTIATE_TEST_SUITE_P(Sizes, TrainingRewardLookTest,
                         testing::Values(engine::Vector2{540, 960}, engine::Vector2{540, 1260},
                                         engine::Vector2{768, 1024}));

}  // namespace
}  // namespace game
