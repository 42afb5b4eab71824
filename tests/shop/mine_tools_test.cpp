/*
 * Plays through the mine tool shop in the booted first prison: upgrading with money, equipping,
 * buying paid tools in the store and trading one paid tool for a better one. Static helpers look
 * up the shop, its cards and the player's hands afresh on each call, while others change levels,
 * money and unlocked scenes directly. Such direct changes do not refresh the open action area, so
 * tests call TryReloadPanel and step before reading it. Checks then compare three views of the
 * same fact: the card's state, the saved equipped id and the tool in the hands with its damage.
 */
#include <fmt/format.h>

#include "content/characters/mine_tools.h"
#include "content/economy/currencies.h"
#include "content/shop/mine_tool_products.h"
#include "content/shop/products.h"
#include "digging/mining/mine_controller.h"
#include "digging/mining/mine_tool.h"
#include "digging/mining/player_tool_handler.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "firstplay/devtools/editor_panel.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/levels/level_references.h"
#include "foundation/levels/level_unlocker.h"
#include "foundation/saving/persist_manager.h"
#include "idle/economy/idle_inventory.h"
#include "idle/upgrades/upgrade_controller.h"
#include "presentation/effects/ui_effects.h"
#include "prison/player/player_brain.h"
#include "services_sdk/data/iap_product.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_product_item.h"
#include "shop/tools/iap_mine_tool_panel.h"
#include "shop/tools/iap_tool_conditions.h"
#include "shop/tools/mine_scroll_snapper_panel.h"
#include "shop/tools/mine_tool_currency_button.h"
#include "shop/tools/mine_tool_upgrade_panel_controller.h"
#include "shop/tools/tool_exchange_controller.h"
#include "support/boot_test.h"

namespace game {
namespace {

namespace products = content::products;
namespace tools = content::mine_tools;
using content::currencies::kMoney;
using testing::ElementsAre;

constexpr char kSteel[] = "tool_steel_pickaxe";
constexpr char kTwin[] = "tool_twin_pickaxes";
constexpr char kPowerDrill[] = "tool_power_drill";

/// The shipped first prison, for a player who has dug through the tutorial and holds the free pickaxe.
class MineToolShopTest : public support::BootTest {
protected:
    MineToolShopTest() {
        SetResident([](engine::Scene& scene) {
            // The progress flags are written before the resident content is built, so whatever
            // reads the record during boot finds the intro and the dig tutorial already done.
            PersistData& record = PersistManager::Instance()->data;
            record.isIntroCutSceneDone = record.isDigOnBoardingDone = true;
            content::BuildResident(scene);
        });
        Boot();
    }

    static MineToolUpgradePanelController& Shop() {
        // The shop is looked up while closed as well, so inactive objects must be included. If
        // there is none, at(0) throws instead of handing out a bad reference.
        return *engine::FindComponents<MineToolUpgradePanelController>(engine::Inactive::Include).at(0);
    }
    static MineToolCurrencyButton& Actions() { return *Shop().upgradeButton; }
    static ToolExchangeController& Exchange() {
        return *engine::FindComponents<ToolExchangeController>(engine::Inactive::Include).at(0);
    }

    static MineToolPanel& Card(std::string_view toolId) {
        for (const auto& card : Shop().toolPanels) {
            if (card->ToolId() == toolId) return *card;
        }
        throw std::invalid_argument(fmt::format("The shop has no card of {}", toolId));
    }
    // Casting to a reference throws std::bad_cast when the id belongs to a card that is not a paid
    // one.
    static IAPMineToolPanel& PaidCard(std::string_view toolId) { return dynamic_cast<IAPMineToolPanel&>(Card(toolId)); }

    static UpgradeActionState StateOf(std::string_view toolId) { return Card(toolId).GetUpgradeActionState(); }
    static int LevelOf(std::string_view toolId) {
        // Loads the saved data first, so the answer is the recorded level and not one the
        // controller read earlier.
        Card(toolId).upgradeController->LoadData();
        return Card(toolId).upgradeController->Level();
    }
    static void MaxOut(std::string_view toolId) {
        // Raises the level step by step without taking money, until the saved data says it is the
        // top one. Loading first makes the loop start from the recorded level.
        UpgradeController& upgrade = *Card(toolId).upgradeController;
        upgrade.LoadData();
        while (!upgrade.SaveData().isMax) upgrade.ForceUpgrade();
    }

    /// Without the events and resets of unlocking it in play.
    static void SetUnlocked(SceneType level, bool state) {
        auto& levels = SceneLoader::Instance()->levelUnlocker->unlockedLevels;
        // Removing before adding keeps the list free of duplicates: unlocking the same level twice
        // leaves one entry, and passing false simply takes it out.
        std::erase(levels, level);
        if (state) levels.push_back(level);
    }

    static const std::string& Equipped() { return PersistManager::Instance()->CurrentEquippedToolId(); }
    static PlayerToolHandler& Hands() { return *LevelReferences::Instance()->playerBrain->toolHandler; }
    static float Damage() { return LevelReferences::Instance()->playerBrain->mineController->GetDamage(); }

    static void Earn(int amount, std::string_view currency = kMoney) {
        IdleInventory::EarnCurrency(amount, content::currencies::Get(currency));
    }
    static int Total(std::string_view currency = kMoney) {
        return IdleInventory::GetCurrencyAmountBy(content::currencies::Get(currency));
    }

    static engine::SceneObject& Named(std::string_view name) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Find(name);
        if (!object) throw std::invalid_argument(fmt::format("Nothing is named {}", name));
        return *object;
    }
    static bool Shows(std::string_view name) {
        const engine::Ref<engine::SceneObject> object = engine::SceneObject::Find(name);
        return object && object->ActiveInHierarchy();
    }

    void Open() {
        // Goes through the HUD button as a player would and gives the window half a second to
        // open. The assertion ends only this helper on failure, not the test that called it.
        Tap(Named("ToolButtonFace"));
        RunFor(0.5f);
        ASSERT_TRUE(Shop().IsShowing());
    }
    /// Leafs through the list with the arrows until the tool's card is in view.
    void LeafTo(std::string_view toolId) {
        // The page index decides the direction, so a card with index 2 is reached from page 0 by
        // tapping right. The limit of ten taps turns a list that does not move into a failed
        // assertion instead of an endless loop.
        for (int taps = 0; Shop().CurrentPanel() != engine::Ref<MineToolPanel>(Card(toolId)) && taps < 10; ++taps) {
            const bool isRight = Card(toolId).panel->index > Shop().CurrentPanel()->panel->index;
            Tap(Named(isRight ? "ToolsRight" : "ToolsLeft"));
            // The list needs time to settle on the new page before CurrentPanel is read again.
            RunFor(0.3f);
        }
        ASSERT_EQ(Shop().CurrentPanel(), engine::Ref<MineToolPanel>(Card(toolId)));
    }
    /// Pays with the stand-in store's sheet.
    void BuyInStore(std::string_view buttonName) {
        RunFor(0.3f);
        Tap(Named(buttonName));
        // The order matters: the sheet has to exist before its button can be tapped, and the
        // purchase is over only when IsProductProcessing falls back to false. The last wait leaves
        // time for what the purchase sets off.
        ASSERT_TRUE(RunUntil([] { return engine::SceneObject::Find("StoreSheet"); }));
        Step(2);
        Tap(Named("BuyButton"));
        ASSERT_TRUE(RunUntil([] { return !IAPManager::IsProductProcessing; }));
        RunFor(0.5f);
    }
};

TEST_F(MineToolShopTest, TheFreePickaxeIsHeldAndEachToolWaitsForTheOneBeforeItsTopLevel) {
    EXPECT_EQ(StateOf(tools::kStarter), UpgradeActionState::Upgrade);
    EXPECT_EQ(LevelOf(tools::kStarter), 1);
    EXPECT_EQ(Equipped(), tools::kStarter);
    EXPECT_EQ(Hands().currentTool->Id(), tools::kStarter);
    EXPECT_EQ(StateOf(kSteel), UpgradeActionState::Locked);
    EXPECT_EQ(StateOf(kTwin), UpgradeActionState::Locked);

    MaxOut(tools::kStarter);
    EXPECT_EQ(StateOf(tools::kStarter), UpgradeActionState::Max);
    EXPECT_EQ(StateOf(kSteel), UpgradeActionState::Buy);
    EXPECT_EQ(StateOf(kTwin), UpgradeActionState::Locked);
    // Far more than enough money, so the refusal on the free pickaxe comes from its top level and
    // not from the price.
    Earn(100000);
    EXPECT_FALSE(Card(tools::kStarter).CanBuyWithCurrency());
    EXPECT_TRUE(Card(kSteel).CanBuyWithCurrency());

    // Once bought, a tool is never locked again, whatever those before it.
    Card(kTwin).upgradeController->ForceUpgrade();
    EXPECT_EQ(StateOf(kTwin), UpgradeActionState::Upgrade);
}

TEST_F(MineToolShopTest, ACardShowsItsDamageNowAndNextAndAStarForEachLevelBought) {
    MineToolPanel& steel = Card(kSteel);
    // Nothing has been bought, so the card is reloaded by hand. The upgrades below update its
    // texts by themselves.
    steel.Reload();
    EXPECT_EQ(steel.valueText->Text(), "24") << "what the first level gives";

    // Three upgrades from nothing give level 3, which deals 28, and the text adds the 30 that
    // level 4 would give. At level 5 there is no next value, so only 32 remains.
    for (int level = 0; level < 3; ++level) steel.upgradeController->ForceUpgrade();
    EXPECT_EQ(steel.valueText->Text(), "28 > 30");
    EXPECT_EQ(steel.badgeText->Text(), "Level 3/5");
    // The stars fill over time, so their amounts are read only after half a second.
    RunFor(0.5f);
    std::vector<float> fills;
    for (const auto& star : steel.Stars()) fills.push_back(star->FillAmount());
    // The position in the list is the level: at level 3 the entries 1 to 3 are full and entry 4 is
    // still empty.
    EXPECT_THAT(fills, ElementsAre(0, 1, 1, 1, 0));
    EXPECT_FALSE(steel.Stars()[0]->GetObject().ActiveSelf()) << "level 0 has no star";

    MaxOut(kSteel);
    EXPECT_EQ(steel.valueText->Text(), "32");
    EXPECT_EQ(steel.badgeText->Text(), "Level 5");
}

TEST_F(MineToolShopTest, TheActionAreaBuysUpgradesAndEquipsTheCardInViewThroughItsButtons) {
    // Exactly the price of the upgrade from level 1 to 2. A total of 0 afterwards, together with
    // level 2, shows that it was paid once.
    Earn(25);
    Open();
    ASSERT_EQ(Shop().CurrentPanel(), engine::Ref<MineToolPanel>(Card(tools::kStarter)));
    EXPECT_TRUE(Shows("ToolCost"));
    EXPECT_TRUE(Shows("EquippedTool"));
    EXPECT_FALSE(Shows("EquipTool"));
    const float starterDamage = Damage();

    Tap(Named("ToolCost"));
    EXPECT_EQ(Total(), 0) << "the upgrade pays, and the button spends nothing of its own";
    EXPECT_EQ(LevelOf(tools::kStarter), 2);
    EXPECT_GT(Damage(), starterDamage);

    LeafTo(kSteel);
    EXPECT_FALSE(Shows("ToolCost")) << "locked";
    EXPECT_TRUE(Shows("LockedHint"));
    EXPECT_FALSE(Shows("Equip"));

    // Brings the free pickaxe to its top level behind the shop's back, which opens the steel one
    // for sale. The 850 earned next is exactly its price.
    MaxOut(tools::kStarter);
    Earn(850);
    Actions().TryReloadPanel();
    Step(2);
    EXPECT_TRUE(Shows("ToolCost"));
    EXPECT_TRUE(Shows("BuyCaption"));
    EXPECT_FALSE(Shows("Equip"));
    Tap(Named("ToolCost"));
    EXPECT_EQ(Total(), 0);
    EXPECT_EQ(LevelOf(kSteel), 1);
    EXPECT_EQ(Equipped(), kSteel) << "a bought tool is equipped at once";
    EXPECT_EQ(Hands().currentTool->Id(), kSteel);
    EXPECT_FLOAT_EQ(Damage(), 24);
    EXPECT_TRUE(Card(kSteel).selectedActivity.IsActive());
    EXPECT_FALSE(Card(tools::kStarter).selectedActivity.IsActive());

    LeafTo(tools::kStarter);
    EXPECT_FALSE(Shows("ToolCost")) << "at its top level";
    // EquipTool is offered for an owned tool that is not in the hands. Once it is tapped,
    // EquippedTool takes its place.
    Tap(Named("EquipTool"));
    EXPECT_EQ(Equipped(), tools::kStarter);
    EXPECT_TRUE(Shows("EquippedTool"));
}

TEST_F(MineToolShopTest, TheDevelopersPanelOpensTheToolShopWithTheOtherShops) {
    ASSERT_FALSE(Shop().IsShowing());
    // The event alone has to open the shop, with no tap on the HUD. The instance and the static
    // query must then agree.
    EditorPanel::OnOpenPanelClicked.Raise();
    RunFor(0.5f);
    EXPECT_TRUE(Shop().IsShowing());
    EXPECT_TRUE(MineToolUpgradePanelController::IsPanelShowing());
}

TEST_F(MineToolShopTest, LevelRulesPutCardsAwayAndTheListCountsOnlyTheCardsShown) {
    EXPECT_FALSE(Card(kPowerDrill).GetObject().ActiveSelf()) << "sold in the second prison";
    EXPECT_FALSE(Card(tools::kCrystalDrill).GetObject().ActiveSelf());
    EXPECT_TRUE(Card(tools::kCrystalPickaxe).GetObject().ActiveSelf());
    std::vector<int> pages;
    for (const auto& card : Shop().toolPanels) {
        // Only active cards are collected. Their indices run from 0 to 4 without a gap, so a card
        // that is put away takes up no page.
        if (card->GetObject().ActiveSelf()) pages.push_back(card->panel->index);
    }
    EXPECT_THAT(pages, ElementsAre(0, 1, 2, 3, 4));

    // The equipped tool's card is put away: the list stays where it is.
    Shop().scrollSnapper->Scroll(2, false);
    PersistManager::Instance()->SetCurrentEquippedToolId(kPowerDrill);
    Shop().ScrollToCurrentPanel();
    EXPECT_EQ(Shop().CurrentPanel(), engine::Ref<MineToolPanel>(Card(kTwin)));

    // A free tool whose card is put away is not given.
    UpgradeController& starter = *Card(tools::kStarter).upgradeController;
    // Created inactive so that all parts are wired before the card wakes up. It shares the free
    // pickaxe's upgrade data and item, but its rule asks for the second prison, which is not
    // unlocked.
    engine::SceneObject& object = engine::SceneObject::Create("Card", false);
    auto& card = object.AddComponent<MineToolPanel>();
    card.upgradeController = object.AddComponent<UpgradeController>();
    card.upgradeController->upgradeData = starter.upgradeData;
    card.mineToolItem = tools::Get(tools::kStarter);
    card.dependencyHandler = object.AddComponent<MineToolDependencyHandler>();
    card.dependencyHandler->stateContainer.unlocked = {SceneType::Dig2};
    object.SetActive(true);
    Step();
    // Taken before InitAll. Had the hidden card given its tool, the level loaded from the shared
    // data would be higher and the equipped id would have changed.
    const int level = starter.Level();
    card.InitAll();
    EXPECT_FALSE(object.ActiveSelf());
    card.upgradeController->LoadData();
    EXPECT_EQ(card.upgradeController->Level(), level);
    EXPECT_EQ(Equipped(), kPowerDrill);
}

TEST_F(MineToolShopTest, APaidToolIsBoughtInTheStoreFromItsCardAndGoesIntoTheHands) {
    Open();
    LeafTo(tools::kCrystalPickaxe);
    EXPECT_EQ(StateOf(tools::kCrystalPickaxe), UpgradeActionState::IAPBuy);
    EXPECT_TRUE(Shows("StorePrice"));
    EXPECT_EQ(Actions().priceText->Text(), "$2.99");
    EXPECT_FALSE(Shows("ToolCost"));
    EXPECT_FALSE(Shows("Equip"));

    // The shop's cost button has nothing to sell on a paid card.
    Shop().OnButtonClick(true);
    EXPECT_EQ(Equipped(), tools::kStarter);

    BuyInStore(fmt::format("Buy_{}", tools::kCrystalPickaxe));
    EXPECT_TRUE(products::Get(products::kCrystalPickaxe).IsPurchased());
    EXPECT_EQ(StateOf(tools::kCrystalPickaxe), UpgradeActionState::IAPMax);
    EXPECT_EQ(Equipped(), tools::kCrystalPickaxe);
    EXPECT_FLOAT_EQ(Damage(), 120);
    EXPECT_TRUE(Shows("Equip"));
    EXPECT_TRUE(Card(tools::kCrystalPickaxe).showActivity.IsActive()) << "the card shows it owned at once";
    EXPECT_FALSE(Shows("ExchangeTool")) << "the trade waits for the second prison";
}

TEST_F(MineToolShopTest, PaidCardsShowByTheirProductsAndTheLevelsReached) {
    IAPProductItem& pickaxe = products::Get(products::kCrystalPickaxe);
    IAPProductItem& drill = products::Get(products::kCrystalDrill);
    using enum MineToolProductBehaviourType;
    // Each row reads: the rule, its showOnLevelOnly setting, whether the pickaxe is owned, whether
    // the second prison is open, whether the drill is owned, and the expected answer.
    struct Case {
        MineToolProductBehaviourType type;
        bool showOnLevelOnly, granted, dig2, successor;
        bool shown;
    };
    // Under ProductDependency the card shows to its owner, or to anyone once the level is open and
    // the drill is not owned. ShowOnPurchase follows ownership alone: an open level does not show
    // the card, and owning the drill does not hide it.
    const Case cases[] = {
        {ShowAlways, false, false, false, false, true},
        {LevelDependency, true, false, false, false, false},
        {LevelDependency, true, false, true, false, true},
        // Sold until the level opens; kept by its owner until the successor is his.
        {LevelDependency, false, false, false, false, true},
        {LevelDependency, false, false, true, false, false},
        {LevelDependency, false, true, true, false, true},
        {LevelDependency, false, true, true, true, false},
        {ProductDependency, false, true, false, true, true},
        {ProductDependency, false, false, true, false, true},
        {ProductDependency, false, false, true, true, false},
        {ProductDependency, false, false, false, false, false},
        {ShowOnPurchase, false, false, true, false, false},
        {ShowOnPurchase, false, true, false, true, true},
    };
    // One condition serves all rows. It has to answer from the drill's ownership at the time it is
    // asked, since that changes from row to row.
    auto& successor = Spawn<ProductsPurchasedCondition>();
    successor.items = {drill};
    successor.checkProductOnly = true;
    for (const Case& c : cases) {
        // Clears what the row before has earned. Without this, a pickaxe granted once would count
        // as owned in all later rows. It has to come before the Earn calls.
        PersistManager::Instance()->SetFreeRewards({});
        SetUnlocked(SceneType::Dig2, c.dig2);
        if (c.granted) pickaxe.Earn();
        if (c.successor) drill.Earn();

        auto& condition = Spawn<IAPToolBaseCondition>([&](IAPToolBaseCondition& each) {
            each.type = c.type;
            each.showOnLevelOnly = c.showOnLevelOnly;
            each.targetScene = SceneType::Dig2;
            each.productItem = pickaxe;
            each.dependencyProducts = successor;
        });
        EXPECT_EQ(condition.IsSuccess(), c.shown)
            << static_cast<int>(c.type) << " " << c.showOnLevelOnly << c.granted << c.dig2 << c.successor;
    }
    auto& broken = Spawn<IAPToolBaseCondition>();
    // A value without a rule must throw, not quietly show or hide the card.
    broken.type = static_cast<MineToolProductBehaviourType>(9);
    EXPECT_THROW(broken.IsSuccess(), std::out_of_range);
}

TEST_F(MineToolShopTest, TheTradeIsOfferedInTheSecondPrisonAndAGrantClosesIt) {
    products::Get(products::kCrystalPickaxe).Earn();
    Open();
    LeafTo(tools::kCrystalPickaxe);
    EXPECT_FALSE(Shows("ExchangeTool"));
    // The trade button is hidden, so the click is sent directly. The handler itself has to refuse
    // while the second prison is closed.
    Actions().OnUpgradeButtonClick();
    EXPECT_FALSE(Exchange().panel->IsShowing()) << "not exchangeable before the second prison";

    SetUnlocked(SceneType::Dig2, true);
    // SetUnlocked raises no events, so the action area learns of the open level only through this
    // reload.
    Actions().TryReloadPanel();
    Step(2);
    ASSERT_TRUE(Shows("ExchangeTool"));
    Tap(Named("ExchangeTool"));
    RunFor(0.5f);
    ASSERT_TRUE(Exchange().panel->IsShowing());
    EXPECT_EQ(Exchange().expensiveText->Text(), "$5.99");
    EXPECT_EQ(Exchange().cheapText->Text(), "$2.99");
    EXPECT_EQ(Exchange().baseContainer->damageText->Text(), "120");
    EXPECT_EQ(Exchange().upgradedContainer->damageText->Text(), "180");
    EXPECT_EQ(Exchange().baseContainer->image->GetSprite(), tools::Picture(tools::kCrystalPickaxe));
    EXPECT_FALSE(Exchange().canvasGroupEffect->canvasGroup->BlocksTouches()) << "the shop's window is put away";

    BuyInStore("BuyTrade");
    EXPECT_FALSE(Exchange().panel->IsShowing());
    // The shop's window takes touches again once the popup has closed, undoing what opening the
    // trade did to it.
    EXPECT_TRUE(Exchange().canvasGroupEffect->canvasGroup->BlocksTouches());
    EXPECT_EQ(Equipped(), tools::kCrystalDrill);
    EXPECT_FLOAT_EQ(Damage(), 180);
    EXPECT_EQ(StateOf(tools::kCrystalDrill), UpgradeActionState::IAPMax) << "the trade counts as the drill";
    EXPECT_FALSE(Card(tools::kCrystalPickaxe).GetObject().ActiveSelf()) << "traded in";
    EXPECT_TRUE(Card(tools::kCrystalDrill).GetObject().ActiveSelf());
}

TEST_F(MineToolShopTest, AGrantBeforeTheTradeWasEverShownOnlyClosesThePopup) {
    // Puts the effect back to its start, so that the window taking touches at the end is a sign
    // that the hide path ran.
    Exchange().canvasGroupEffect->ResetEffect();
    // Raised before any LoadData, when the popup has no trade to show. The handler must cope with
    // that without logging a fault.
    IAPManager::OnPurchaseSuccess.Raise(OrbiskSDK::IAPProduct(products::Get(products::kCrystalPickaxe).ProductId(),
                                                              OrbiskSDK::IAPProductType::NonConsumable));
    RunFor(0.5f);
    EXPECT_EQ(TakeFaults(), 0);
    EXPECT_FALSE(Exchange().panel->IsShowing());
    EXPECT_TRUE(Exchange().canvasGroupEffect->canvasGroup->BlocksTouches()) << "the hide path played";

    // Once a trade has been shown, a grant while the popup is hidden still brings its card up to date.
    products::Get(products::kCrystalPickaxe).Earn();
    SetUnlocked(SceneType::Dig2, true);
    // Gives the popup its trade without opening it through the shop, then hides it again. The
    // upgraded container's card is read only after this.
    Exchange().LoadData(PaidCard(tools::kCrystalPickaxe));
    Exchange().SetPanel(false);
    RunFor(0.5f);
    IAPMineToolPanel& trade = *Exchange().upgradedContainer->Card();
    // Blanking the text makes the later 180 proof of a new reload. No time passes between the
    // event and the check, so the update has to happen within the event itself.
    trade.valueText->SetText("");
    IAPManager::OnPurchaseSuccess.Raise(
        OrbiskSDK::IAPProduct(trade.item->ProductId(), OrbiskSDK::IAPProductType::NonConsumable));
    EXPECT_EQ(trade.valueText->Text(), "180");
}

}  // namespace
}  // namespace game
