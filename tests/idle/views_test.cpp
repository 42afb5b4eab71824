/*
 * Drives the upgrade, hire and building rows as a player would and checks their labels, the money
 * spent and the analytics events sent. A screen is built under a canvas and stepped once, then
 * buttons are raised or handlers called, and the texts are read back. The power ladder is set
 * directly in the shared definition, so that has to happen before the row that shows it is built.
 * Purchases paid by an ad go through an adapter that waits until the test ends the ad itself.
 */
#include "content/economy/definitions.h"
#include "content/economy/upgrades.h"
#include "content/screens/upgrade_screens.h"
#include "engine/ui/label.h"
#include "foundation/managers/game_manager.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/timers/timer_element.h"
#include "idle/upgrades/cost_manager.h"
#include "idle/upgrades/upgrade_controller.h"
#include "idle/upgrades/upgrade_handlers.h"
#include "idle/upgrades/upgrade_panel.h"
#include "idle/views/character_upgrade_view.h"
#include "idle/views/ui_idle_view.h"
#include "platform/analytics/design_events.h"
#include "presentation/costs/multiple_currency_button.h"
#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/adapters/adapter_loader.h"
#include "shop/ads/ads_manager.h"
#include "support/economy_test.h"
#include "support/held_ads.h"

namespace {

using namespace game;
namespace kit = content::kit;
namespace screens = content::upgrade_screens;
namespace upgrades = content::upgrades;
using testing::ElementsAre;
using testing::EndsWith;

constexpr char kPower[] = "player_power";

using support::HeldAds;

class Views : public support::EconomyTest {
protected:
    /// Builds a screen and gives its first T.
    template <class T>
    T& Screen(const std::function<void(kit::Node)>& build) {
        engine::SceneObject& root =
            Build("Screen", [&](engine::SceneObject& object) { build(kit::ScreenCanvas(object)); });
        // One step passes before the search, which also looks at inactive objects because a row or
        // popup may start out hidden. The result is dereferenced, so the builder must have created
        // a T.
        Step();
        return *root.GetComponentInChildren<T>(engine::Inactive::Include);
    }

    CharacterUpgradeView& PowerRow() {
        auto& row = Screen<CharacterUpgradeView>([](kit::Node canvas) { screens::UpgradeRow(canvas, kPower); });
        row.ForceLoad();
        return row;
    }

    /// Makes power climb from 1 in halves, at one price for each step.
    static void SetPowerLadder(int steps, const char* currency = content::currencies::kMoney) {
        // A reference into the shared definition: the edit reaches whatever reads this upgrade
        // afterwards, not just one row.
        UpgradeContainer& ladder = upgrades::Get(kPower).upgradeContainer;
        ladder.value = 1;
        ladder.exchanges.resize(steps);
        // With two steps the values are 1.5 and 2, on top of the starting value of 1.
        for (int step = 0; step < steps; ++step) ladder.exchanges[step].value = 1.5f + 0.5f * step;
        // Prices go on after the resize, so that steps it has just added get one as well.
        ladder.ReplaceCostsWith(BaseValueContainer({{content::Id(currency), 10}}));
    }

    // Raises the button's own event, so the wiring between button and row is tested along with the
    // purchase.
    static void Click(CharacterUpgradeView& row) { row.buyButton->button->onClick.Raise(); }

    /// An ads manager whose rewarded ads end when the test says so.
    HeldAds& HoldAds() {
        auto& ads = Spawn<HeldAds>();
        // The adapter is registered before the AdsManager is spawned, so it is already in place
        // when the manager starts up.
        OrbiskSDK::AdapterLoader::AddAdapter<OrbiskSDK::IAdMediationAdapter>(ads);
        Spawn<GameManager>();
        Spawn<AdsManager>([](AdsManager& manager) {
            manager.SetEnabled(false);
            manager.interstitialTimer = manager.GetObject().AddComponent<TimerElement>();
            manager.rewardInvoker = manager.GetObject().AddComponent<GameStateInvoker>();
            manager.rewardInvoker->gameStateData.gameState = engine::Assets::Create<GameState>("ads_watched");
        });
        Step();
        return ads;
    }

    static std::vector<std::string> SentEvents() {
        std::vector<std::string> names;
        // The first recorded argument is the event's name. The others are not looked at.
        for (const auto& call : platform::DesignEvents::Local().calls.Of("SendDesignEvent")) names.push_back(call[0]);
        return names;
    }
};

// Rows stand one above another in a panel: a line that shrank to fit would read smaller than its neighbours'.
TEST_F(Views, EveryUpgradeRowsTitleAndDescriptionFitAtTheirFullSize) {
    int rows = 0;
    for (const auto& upgrade : upgrades::All()) {
        // An upgrade without steps has nothing to sell and is left out.
        if (upgrade->upgradeContainer.exchanges.empty()) continue;
        const std::string id = upgrade->baseIdContainer.UpgradeID();
        auto& row = Screen<CharacterUpgradeView>([&](kit::Node canvas) { screens::UpgradeRow(canvas, id); });
        for (const engine::Label* label : row.GetComponentsInChildren<engine::Label>()) {
            const std::string& name = label->GetObject().Name();
            if (name != "Title" && name != "Description") continue;
            // ShownSize falls below the style's size when a text has been shrunk to fit its box.
            EXPECT_FLOAT_EQ(label->ShownSize(), label->style.size) << id << ": " << label->Text();
        }
        ++rows;
    }
    // Guards against a loop that checks nothing: with an empty list or wrong skipping, the test
    // would otherwise pass.
    EXPECT_GE(rows, 10);
}

TEST_F(Views, ARowChargesOnceAndClimbsToItsMaximum) {
    SetPowerLadder(2);
    CharacterUpgradeView& row = PowerRow();
    // With no money the click changes nothing. It also leaves no event, as the list at the end
    // starts with the first paid step.
    Click(row);
    EXPECT_EQ(row.badgeText->Text(), "Level 0/2");

    Earn(25);
    Click(row);
    // 25 less a single price of 10. A second charge for the same click would leave 5.
    EXPECT_EQ(Total(), 15);
    EXPECT_EQ(row.badgeText->Text(), "Level 1/2");
    EXPECT_EQ(row.valueText->Text(), "1.5 > 2");

    Click(row);
    // At the maximum the badge drops the total, the value loses its arrow to a next one, and the
    // buy button disappears.
    EXPECT_EQ(row.badgeText->Text(), "Level 2");
    EXPECT_EQ(row.valueText->Text(), "2");
    EXPECT_FALSE(row.buyButton->GetObject().ActiveInHierarchy());
    EXPECT_THAT(SentEvents(), ElementsAre(EndsWith(":player_power_1:upgrade:money:complete"),
                                          EndsWith(":player_power_2:upgrade:money:complete")));
}

TEST_F(Views, ARefusedPurchaseIsNotReported) {
    SetPowerLadder(2);
    PowerRow().ForceUpgrade();
    // The saved level is 1, and shortening the ladder to one step puts it at the end. The new row
    // has the money for a purchase but no step to buy.
    SetPowerLadder(1);
    Earn(10);

    Click(PowerRow());
    EXPECT_EQ(Total(), 10);
    // The forced step above is not reported either, so the list is empty and not merely free of
    // the refused click.
    EXPECT_THAT(SentEvents(), ElementsAre());
}

TEST_F(Views, AnAdPaidLevelComesAndIsReportedOnlyWhenTheAdSucceeds) {
    SetPowerLadder(2, content::currencies::kRewarded);
    CharacterUpgradeView& row = PowerRow();
    // Asked before any ads manager exists, so a level priced in ads cannot be bought yet.
    EXPECT_FALSE(row.upgradeController->CanBuy());

    HeldAds& ads = HoldAds();
    for (const bool isWatched : {false, true}) {
        row.OnBuyButtonClick(true);
        // On the first pass this shows that starting an ad grants nothing. On the second it also
        // shows that the failed ad before it granted nothing.
        EXPECT_EQ(row.upgradeController->Level(), 0);
        EXPECT_THAT(SentEvents(), ElementsAre());
        ads.finish(isWatched);
        Step(2);
    }
    EXPECT_EQ(row.badgeText->Text(), "Level 1/2");
    // One event for the two attempts. An ad-paid level is reported with the same ending as one
    // paid in money.
    EXPECT_THAT(SentEvents(), ElementsAre(EndsWith(":player_power_1:upgrade:money:complete")));
}

TEST_F(Views, APriceWithAnAdKeepsWhatCameBeforeItAndNeverTakesWhatComesAfter) {
    using content::currencies::kGold;
    HeldAds& ads = HoldAds();
    Earn(10);
    Earn(5, kGold);
    const BaseValueContainer price({{content::Id(content::currencies::kMoney), 10},
                                    {content::Id(content::currencies::kRewarded), 1},
                                    {content::Id(kGold), 5}});
    ASSERT_TRUE(CostManager::Instance()->CanBuy(price));

    int bought = 0;
    for (const bool isWatched : {false, true}) {
        // Tops the money up to exactly 10: nothing is added on the first pass, and 10 on the
        // second because the first has spent it.
        Earn(10 - Total());
        // False here does not mean refused. The ad is still running, and success is told later
        // through the callback, which runs just for the watched ad.
        EXPECT_FALSE(CostManager::Instance()->SpendCosts(price, [&] { ++bought; }));
        ads.finish(isWatched);
        Step(2);
        EXPECT_EQ(bought, isWatched ? 1 : 0);
        EXPECT_EQ(Total(), 0) << "the money before the ad is paid, watched or not";
        EXPECT_EQ(Total(kGold), 5) << "the gold after it is never asked for";
    }
}

TEST_F(Views, ThePanelHidesLockedRowsAndScrollsToAnAffordableOne) {
    RestartEconomy([](engine::SceneObject& root) {
        root.GetComponent<LevelUpgradeViewActivityHandler>()->pairs = {
            {SceneType::Dig2, upgrades::Get(kPower), true, false}};
    });
    auto& panel = Screen<UpgradePanel>([](kit::Node canvas) {
        screens::UpgradePanel(canvas, "Panel",
                              {kPower, "player_speed", "player_stamina", "player_stack_duration", "player_capacity",
                               "player_mine_speed", "player_clean_radius", "worker_capacity", "player_income"});
    });
    // Hiding first makes each call a fresh opening, since that is when the panel chooses where to
    // scroll. One second lets the scrolling finish.
    const auto scrolledOnOpening = [&] {
        panel.Hide(false, false);
        panel.Show();
        RunFor(1);
        return panel.GetComponentInChildren<engine::ScrollView>()->content->AnchoredPosition().y;
    };

    // With gold alone, the row that can be paid lies well down the list, so the panel must have
    // scrolled by more than 200.
    Earn(1000, content::currencies::kGold);
    EXPECT_GT(scrolledOnOpening(), 200);
    EXPECT_FALSE(panel.upgradeViews[0]->GetObject().ActiveSelf());

    // Once the gold is spent there is no row to aim for, and the panel opens at its top again.
    IdleInventory::SpendCurrency(1000, content::currencies::kGold);
    EXPECT_NEAR(scrolledOnOpening(), 0, 1);
}

TEST_F(Views, HelpersAreHiredUntilThereAreEnough) {
    CharacterItem& worker = content::definitions::Worker();
    auto& row = Screen<CharacterHireView>([&](kit::Node canvas) { screens::HirePopup(canvas, "Popup", worker); });
    row.GetComponentInParent<Popup>()->Show();
    const int price = worker.cost.amount;
    // Called directly with no money in hand. The charge and the next price checked below show that
    // this attempt hired nobody.
    row.BuyButtonClick();
    EXPECT_FALSE(row.buyButton->Interactable());

    Earn(price);
    EXPECT_TRUE(row.buyButton->Interactable());
    row.buyButton->onClick.Raise();
    EXPECT_EQ(Total(), 0);
    // The price grows with the number hired: after one helper the next costs twice the first
    // price.
    EXPECT_EQ(row.priceText->Text(), fmt::format("${}", 2 * price));

    // Starts at 1 because one helper is already hired. With a purchaseCount of 3, two rewards
    // would complete the set.
    for (int hired = 1; hired < worker.purchaseCount; ++hired) row.RewardButtonClick();
    RunFor(0.5f);
    EXPECT_EQ(row.priceText->Text(), "MAX");
    EXPECT_EQ(row.progressImage->FillAmount(), 1);
}

TEST_F(Views, ABuildingRowShowsItsLevelList) {
    auto& washer = engine::Assets::Create<BuildingItem>("washer");
    washer.id = "washer";
    // Each entry pairs a price with the capacity it buys: 100 for 6, then 300 for 8.
    washer.upgrades[BuildingUpgradeType::InputCapacity].list = {{{.amount = 100}, 6}, {{.amount = 300}, 8}};
    auto& row = Screen<BuildingUpgradeView>([&](kit::Node canvas) {
        auto& view = canvas.Add<BuildingUpgradeView>();
        view.item.idleItem = washer;
        view.item.upgradeType = BuildingUpgradeType::InputCapacity;
        view.priceText = kit::Text(canvas, "Price", "");
        view.badgeText = kit::Text(canvas, "Badge", "");
        view.buyButton = kit::BlankButton(canvas, "Buy");
    });
    EXPECT_FALSE(row.ViewItem().IsAvailable);

    const auto record = std::make_shared<BuildingPersistData>(true, true, washer);
    // The store and the test share this record, so levels raised on it below are what the row
    // reads. Before it was saved, the item did not count as available.
    IdleInventory::SaveData(record, washer.id);
    record->UpgradeLevel(BuildingUpgradeType::InputCapacity);
    // At level 1 the next entry costs 300, and 250 is not enough. Reload is not called here: the
    // row has to notice the changes by itself.
    Earn(250);
    EXPECT_EQ(row.priceText->Text(), "$300");
    EXPECT_EQ(row.badgeText->Text(), "Level 1/2");
    EXPECT_FALSE(row.buyButton->Interactable());

    // Level 2 uses up the list, so there is no next price to show.
    record->UpgradeLevel(BuildingUpgradeType::InputCapacity);
    Earn(250);
    EXPECT_EQ(row.priceText->Text(), "MAX");
    EXPECT_EQ(row.badgeText->Text(), "Level2");

    // A row without an item is a setup error, and Reload reports it by throwing instead of showing
    // an empty row.
    row.item.idleItem = nullptr;
    EXPECT_THROW(row.Reload(), std::invalid_argument);
}

}  // namespace
