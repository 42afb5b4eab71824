/*
 * Drives the shop, its confirm popup and the currency panels as a player would: a test builds the
 * screens, presses a button or asks a card to buy, lets time run, and reads what is showing,
 * offered or spent. A card that trades in game currency goes on to the popup when it can be paid
 * for, and otherwise to a currency panel or to another part of the shop's list; a card sold by the
 * store goes through a sheet, under a busy overlay. Static flags such as IAPShop::IsShowing and
 * IAPManager::IsProductProcessing change apart from the animated panels, so many checks come in
 * pairs, one before and one after some time has run. BuildShop has to come first, since the
 * fixture's accessors dereference what they look up. Remote values that decide which sections
 * exist are changed before it.
 */
#include <set>

#include "content/economy/currencies.h"
#include "content/screens/shop_cards.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "presentation/currency/currency_floater.h"
#include "presentation/effects/ui_effects.h"
#include "presentation/ui/toggleable_panel.h"
#include "presentation/widgets/scroll_rect_scroller.h"
#include "shop/buttons/shop_buttons.h"
#include "shop/products/currency_panel.h"
#include "shop/products/currency_panel_controller.h"
#include "shop/products/iap_canvas_controller.h"
#include "shop/products/iap_panel_handler.h"
#include "shop/products/iap_shop.h"
#include "shop/products/list_reload.h"
#include "shop/products/product_confirm_controller.h"
#include "shop/products/product_purchase_effects.h"
#include "shop/tools/mine_tool_upgrade_panel_controller.h"
#include "support/shop_test.h"

namespace game {
namespace {

namespace products = content::products;
using content::currencies::kDiamond;
using content::currencies::kGold;
using content::currencies::kMoney;
using testing::ElementsAre;
using testing::IsEmpty;

class ShopPanelsTest : public support::ShopTest {
protected:
    // Dereferences the singleton unchecked, and Shop() and ShopPanel() go through it, so none of
    // the three can be used before BuildShop().
    static IAPCanvasController& Canvas() { return *IAPCanvasController::Instance(); }
    static IAPShop& Shop() { return Canvas().Shop(); }
    static ToggleablePanel& ShopPanel() { return *Shop().panel; }

    static CurrencyPanel& Panel(std::string_view name) {
        // Finds the panel by its scene object's name and checks neither lookup, so a misspelt name
        // crashes the test rather than failing an expectation.
        return *engine::SceneObject::Find(name)->GetComponent<CurrencyPanel>();
    }

    void OpenShop() {
        // Raises the opener's event instead of tapping the HUD, then gives the panel half a second
        // to open, so that the cards are in place when a test taps them.
        ShopOpenerButton::OnShopOpenClick.Raise();
        RunFor(0.5f);
    }

    /// The products whose cards the panel shows now.
    static std::vector<std::string> Offered(CurrencyPanel& panel) {
        // Keeps the order of the initializer's products, which the ElementsAre checks rely on. It
        // reads each card's own switch, not that of its parents, so the answer does not depend on
        // whether the window around the card is active.
        std::vector<std::string> ids;
        for (const auto& card : panel.iapShopProductInitializer.products) {
            if (card->GetObject().ActiveSelf()) ids.push_back(card->item->id);
        }
        return ids;
    }

    static CurrencyCost Cost(std::string_view currency, int amount) {
        return {content::currencies::Get(currency), amount};
    }

    /// The gold panel, with nothing on show.
    static void CloseAll() {
        // Asks every currency panel, whichever is open. This is a request that a panel turns down
        // while the store is working or a claim is on its way, so it suits only the moments when
        // no purchase is pending.
        for (const auto& panel : Canvas().currencyPanelController->panels) panel->TryHidePanel();
    }
};

// The shop.

TEST_F(ShopPanelsTest, TheShopOpensFromItsButtonAndCannotBeClosedWhileTheStoreIsAsked) {
    BuildShop();
    EXPECT_FALSE(IsHeld("shop_open"));
    OpenShop();
    EXPECT_TRUE(IAPShop::IsShowing);
    EXPECT_TRUE(IsHeld("shop_open"));
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Contains("Specials"));

    TapBuy(CardOn("Shop", products::kPremiumPack));
    ASSERT_TRUE(RunUntil([] { return engine::SceneObject::Find("StoreSheet"); }));
    EXPECT_TRUE(IAPManager::IsProductProcessing);
    // Raises the click directly, so the press arrives whether or not the overlay covers the
    // button, and the shop itself has to refuse to close.
    Shop().closeButton->onClick.Raise();
    RunFor(0.5f);
    EXPECT_TRUE(ShopPanel().IsShowing()) << "the busy overlay keeps it";

    AnswerSheet("CancelButton");
    // Drops the sounds made so far, so that the "button" expected at the end can only come from
    // the closing tap.
    TakeSounds();
    Tap(*Shop().closeButton);
    // The flag falls with the tap itself, while the panel and the held "shop_open" flag are
    // checked only after half a second of closing.
    EXPECT_FALSE(IAPShop::IsShowing);
    RunFor(0.5f);
    EXPECT_FALSE(ShopPanel().IsShowing());
    EXPECT_FALSE(IsHeld("shop_open"));
    EXPECT_THAT(TakeSounds(), testing::Contains("button"));
}

// The parameter says whether the mine-tool shop is open during the purchase, and it is also the
// very value that the hide event has to report.
class HidingShopTest : public ShopPanelsTest, public testing::WithParamInterface<bool> {};

// The no-ads product hides the shop 0.1 s after it is bought, and says whether the mine-tool shop is still up.
TEST_P(HidingShopTest, AProductThatHidesTheShopHidesItAfterItsDelayAndTellsWhetherAnotherShopIsUp) {
    BuildShop();
    if (GetParam()) AddToolShop().Show();
    OpenShop();
    std::vector<bool> reports;
    IAPPanelHandler::OnPanelHided.Add([&](bool isAnyShowing) { reports.push_back(isAnyShowing); });

    bool isBought = false;
    // The delay runs from the purchase and not from the tap on the sheet, so the timing below
    // starts only once this event has come.
    IAPShopProduct::OnPurchased.Add([&](IAPShopProduct&) { isBought = true; });
    TapBuy(CardOn("Shop", products::kNoAds));
    ASSERT_TRUE(RunUntil([] { return engine::SceneObject::Find("StoreSheet"); }));
    Step(2);
    Tap(Named("BuyButton"));
    ASSERT_TRUE(RunUntil([&] { return isBought; }));
    // Brackets the 0.1 s delay: at 0.05 s the shop is still up and nothing has been reported, and
    // at 0.05 + 0.07 = 0.12 s it has gone. A longer first wait or a shorter second one would miss
    // the moment.
    RunFor(0.05f);
    EXPECT_TRUE(ShopPanel().IsShowing());
    EXPECT_THAT(reports, IsEmpty());
    RunFor(0.07f);
    EXPECT_FALSE(ShopPanel().IsShowing());
    EXPECT_FALSE(IAPShop::IsShowing);
    // Matches one report exactly, so hiding twice would fail here as surely as a wrong value.
    EXPECT_THAT(reports, ElementsAre(GetParam()));

    // Next time the card has gone, and its place thanks the player.
    RunFor(1);
    OpenShop();
    EXPECT_FALSE(engine::SceneObject::Find(products::kNoAds));
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Contains(testing::HasSubstr("Ads are off")));
}

// Bool() runs the test with false and then with true, and the lambda turns these into the readable
// suffixes "Closed" and "Open".
INSTANTIATE_TEST_SUITE_P(MineToolShop, HidingShopTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Open" : "Closed"; });

TEST_F(ShopPanelsTest, ATradeIsConfirmedOnACopyOfItsCardAndPaidOnce) {
    BuildShop();
    OpenShop();
    Earn(30, kDiamond);
    // Money and gold are later compared with these amounts, so the test does not depend on what
    // the player starts with. Diamonds are counted outright: 30 earned, less 5 for the one trade,
    // leave 25.
    const int money = Total(kMoney);
    const int gold = Total(kGold);
    auto& confirm = *engine::SceneObject::Find("ConfirmPopup")->GetComponent<ProductConfirmController>();
    IAPShopProduct& goldTrade = CardOn("Shop", products::kGoldExchange);
    IAPShopProduct& cashTrade = CardOn("Shop", products::kMoneyExchangeSmall);

    // False here does not mean that the trade was refused: it has only been handed to the popup,
    // and nothing is bought until the popup's own button is tapped.
    EXPECT_FALSE(goldTrade.TryPurchase());
    RunFor(0.5f);
    ASSERT_TRUE(confirm.CurrentProduct());
    EXPECT_EQ(confirm.CurrentProduct()->item->id, products::kGoldExchange);
    EXPECT_TRUE(confirm.panel->IsShowing());
    EXPECT_EQ(Total(kDiamond), 30) << "nothing is spent before the player confirms";
    // The copy's price is only shown: the popup's own button trades, and the copy keeps the card's colours.
    const engine::Button& shownPrice = *confirm.CurrentProduct()->button;
    EXPECT_FALSE(shownPrice.IsUsable());
    // Starts as true so that the check below also fails if the walk never meets the price's image.
    // Only a visit that finds it drawn in colour can clear it.
    bool drawnGrey = true;
    engine::Canvas::Of(shownPrice.GetTransform())
        ->ForEachGraphic([&](engine::Graphic& graphic, const engine::UiContext& context) {
            if (&graphic == shownPrice.GetImage().Get()) drawnGrey = context.grey;
        });
    EXPECT_FALSE(drawnGrey);

    // A second card takes the first one's place.
    EXPECT_FALSE(cashTrade.TryPurchase());
    // A frame passes before the children are counted; by then the first card's copy must have left
    // the spawn point, or the popup would hold two.
    Step();
    EXPECT_EQ(confirm.spawnPoint->GetTransform().ChildCount(), 1);
    EXPECT_EQ(confirm.CurrentProduct()->item->id, products::kMoneyExchangeSmall);
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Contains("800"));

    RunFor(0.5f);
    // Only the cash trade was in the popup at this tap, so the money rises by 800 while the gold
    // stays as it was: the gold trade it replaced must not go through as well.
    Tap(*confirm.purchaseButton);
    RunFor(2);
    EXPECT_EQ(Total(kDiamond), 25);
    EXPECT_EQ(Total(kMoney), money + 800);
    EXPECT_EQ(Total(kGold), gold);
    EXPECT_FALSE(confirm.panel->IsShowing());
    EXPECT_FALSE(IAPManager::Instance()->IsProductSelected(cashTrade)) << "the copy was bought, not the card";
    EXPECT_TRUE(ShopPanel().IsShowing());
}

TEST_F(ShopPanelsTest, ACardThatCannotPayOpensTheDiamondsOrScrollsToThemAsItSays) {
    BuildShop();
    OpenShop();
    IAPShopProduct& goldTrade = CardOn("Shop", products::kGoldExchange);
    // No diamonds were earned, so the trade cannot be paid for. The call returns false just as it
    // does for a trade sent to the popup, and only what opens afterwards tells the two apart.
    EXPECT_FALSE(goldTrade.TryPurchase());
    RunFor(0.5f);
    CurrencyPanel& diamonds = Panel("DiamondPanel");
    // WillShow is the panel's decision and changes at once, whereas the animated panel's IsShowing
    // follows when its movement is done. Both are asked here because half a second has passed.
    EXPECT_TRUE(diamonds.WillShow());
    EXPECT_TRUE(diamonds.panel->IsShowing());
    EXPECT_THAT(Offered(diamonds),
                ElementsAre(products::kDiamondPackSmall, products::kDiamondPackMedium, products::kDiamondPackLarge));
    // The backdrop belongs to the controller and not to a single panel. It takes its strength from
    // the open panel's FadeAmount, and is switched off once no panel is left.
    const ImageFadeEffect& backdrop = *Canvas().currencyPanelController->fadeEffect;
    EXPECT_TRUE(backdrop.target->Enabled());
    EXPECT_NEAR(backdrop.target->Alpha(), diamonds.FadeAmount(), 0.01f);

    CloseAll();
    RunFor(0.5f);
    EXPECT_FALSE(backdrop.target->Enabled());

    const engine::UiRect& list = *Shop().scrollRectScroller->scrollRect->content;
    // The list's starting offset is kept because scrolling down raises y, so the distance is
    // measured from here and not from zero.
    const float top = list.AnchoredPosition().y;
    // Changes only this card's setting, so the same unpaid trade now moves the shop's own list and
    // must leave the diamond panel closed.
    goldTrade.currencyInsufficientAction = CurrencyInsufficientAction::ScrollPanel;
    EXPECT_FALSE(goldTrade.TryPurchase());
    RunFor(1);
    EXPECT_GT(list.AnchoredPosition().y, top + 100) << "down to the diamonds";
    EXPECT_FALSE(diamonds.WillShow());
}

TEST_F(ShopPanelsTest, TheBusyOverlayCoversAPurchaseUntilTheStoreHasAnswered) {
    BuildShop();
    OpenShop();
    const ToggleablePanel& busy = *engine::SceneObject::Find("StoreBusy")->GetComponent<ToggleablePanel>();
    EXPECT_FALSE(busy.IsShowing());
    TapBuy(CardOn("Shop", products::kStarterBundle));
    // The overlay is up straight after the tap, with no time run in between, so there is no gap in
    // which a second purchase could be tapped.
    EXPECT_TRUE(busy.IsShowing());
    AnswerSheet("CancelButton");
    EXPECT_FALSE(busy.IsShowing());

    TapBuy(CardOn("Shop", products::kStarterBundle));
    EXPECT_TRUE(busy.IsShowing());
    // A level change takes down the overlay and the shop at once, although the store has not
    // answered yet. The sheet is still open afterwards, and is answered below so that the purchase
    // comes to an end.
    SceneLoader::OnSceneWillChange.Raise(SceneType::Laundry);
    EXPECT_FALSE(busy.IsShowing());
    EXPECT_FALSE(IAPShop::IsShowing);
    AnswerSheet("CancelButton");
}

TEST_F(ShopPanelsTest, ASectionWithNothingForSaleIsLeftOut) {
    for (const char* id : {products::kDiamondPackSmall, products::kDiamondPackMedium, products::kDiamondPackLarge}) {
        // Has to happen before BuildShop, which is when the sections are made. With all three
        // packs disabled, the diamond section would have a heading and no cards.
        Remote().iapProducts.products.Find(id)->enabled = false;
    }
    BuildShop();
    OpenShop();
    EXPECT_FALSE(engine::SceneObject::Find("Section_diamond"));
    EXPECT_TRUE(engine::SceneObject::Find("Section_gold"));
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Not(testing::Contains("Diamonds")));
}

// Lists that the panels reload.

TEST_F(ShopPanelsTest, AStateReloadShowsTheListenersThatHoldAndItselfWhileAnyDoes) {
    auto& reload = Show([](content::kit::Node canvas) {
        auto& made = canvas.Add<GameStateReload>();
        for (const char* flag : {"night", "in_mine"}) {
            // Each listener switches a group of its own by one flag, so the test can tell a reload
            // that judges them one by one from one that treats them alike.
            made.listeners.emplace_back(
                content::flags::AddListener(content::kit::Group(canvas, flag).Object(), {content::flags::Held(flag)}));
        }
        return &made;
    });
    reload.Reload();
    EXPECT_FALSE(reload.GetObject().ActiveSelf());
    EXPECT_FALSE(reload.listeners[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(reload.listeners[1]->GetObject().ActiveSelf());

    HoldFlag("night");
    // The reload's own object is inactive by now, yet calling Reload still works and brings it
    // back. One listener that holds is enough for that, and the other stays off.
    reload.Reload();
    EXPECT_TRUE(reload.GetObject().ActiveSelf());
    EXPECT_TRUE(reload.listeners[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(reload.listeners[1]->GetObject().ActiveSelf());
}

TEST_F(ShopPanelsTest, ABoughtSkinProductDressesThePlayer) {
    BuildShop();
    IAPShopProduct* card = nullptr;
    Show([&](content::kit::Node canvas) {
        const auto button = content::kit::TextButton(canvas, "Squids", "Buy");
        card = &canvas.Add<IAPShopProduct>();
        card->item = products::Get(products::kSquidPack);
        card->button = button;
        // No shop or panel initialises this loose card, so it has to do so itself. The authored
        // cards that go to the popup must not have this set, as the next test checks.
        card->selfInit = true;
        canvas.Add<ProductPurchaseSkinSelector>().iapShopProduct = *card;
        return card;
    });
    TapBuy(*card);
    AnswerSheet();
    EXPECT_EQ(PersistManager::Instance()->CurrentSkinId(), products::Get(products::kSquidPack).customId);
}

// What the game silently counts on of the authored cards and panels.
TEST_F(ShopPanelsTest, TheCardsAndPanelsKeepToWhatTheirClassesCountOn) {
    BuildShop();
    BuildOffers();
    std::set<std::string> flown;
    // Collects the currencies that the floater has a group for. A remote gain in any other
    // currency would have nothing to fly with, so a new currency needs a group as well as a
    // product.
    for (const auto& group : Menu().currencyFloater->currencyGroup) flown.insert(group.currency->id);
    for (const auto& [id, entry] : Remote().iapProducts.products) {
        for (const auto& gain : entry.gain)
            EXPECT_TRUE(flown.contains(gain.currency)) << id << " gives " << gain.currency;
    }

    const auto offers = engine::SceneObject::Find("Offers");
    // Inactive cards are included because most windows are closed at this point, and a wrong
    // setting there would otherwise go unseen.
    for (const auto& card : engine::FindComponents<IAPShopProduct>(engine::Inactive::Include)) {
        SCOPED_TRACE(card->GetObject().Path());
        // A copy in the confirm popup would initialise itself and load its gains a second time.
        EXPECT_FALSE(card->sendToPopup && card->selfInit);
        const bool isOffer = card->GetTransform().IsChildOf(offers->GetTransform());
        // Reads as "if it is an offer, then it is destroyed once bought"; cards outside the offers
        // pass whatever their action is.
        EXPECT_TRUE(!isOffer || card->purchasedActionType == OnPurchasedActionType::Destroy);
    }
    // Each listens to purchases while its window is away.
    for (const auto& panel : Canvas().currencyPanelController->panels) {
        EXPECT_TRUE(panel->GetObject().ActiveInHierarchy()) << panel->GetObject().Name();
    }
}

// Side by side in a grid, the cards' titles read as one line of one size: none shrinks to fit.
TEST_F(ShopPanelsTest, EveryGridCardsTitleFitsAtItsFullSize) {
    BuildShop();
    // Counts the titles that were really measured. Cards with no title or of another size are
    // skipped, so if a rename or a new grid size made the filter match nothing, only the count at
    // the end would notice.
    int titles = 0;
    for (const auto& card : engine::FindComponents<IAPShopProduct>(engine::Inactive::Include)) {
        const engine::Ref<engine::Transform> title = card->GetTransform().Find("Face/Title");
        if (!title || card->GetComponent<engine::UiRect>()->Size() != content::shop_cards::kGridCardSize) continue;
        const auto& label = *title->GetObject().GetComponent<engine::Label>();
        EXPECT_FLOAT_EQ(label.ShownSize(), label.style.size) << label.Text();
        ++titles;
    }
    EXPECT_GE(titles, 12);
}

// The currency panels.

TEST_F(ShopPanelsTest, TheCardOfferedIsTheSmallestThatCoversTheShortfallOrElseTheLargest) {
    BuildShop();
    Earn(40, kGold);
    struct Row {
        int price;
        const char* offered;
    };
    // With the 40 gold earned, prices of 90, 140, 190 and 5000 leave 50, 100, 150 and 4960 to
    // find. Each step of 50 is more than the card before it covers, and the last is more than any
    // card covers, so the largest is offered instead of none.
    for (const auto& [price, offered] : {Row{90, products::kGoldExchange}, Row{140, products::kGoldPackSmall},
                                         Row{190, products::kGoldPackMedium}, Row{5000, products::kGoldPackLarge}}) {
        SCOPED_TRACE(price);
        EXPECT_TRUE(Canvas().OpenPanelByCurrency(Cost(kGold, price)));
        EXPECT_THAT(Offered(Panel("GoldPanel")), ElementsAre(offered));
        CloseAll();
    }
    EXPECT_FALSE(Panel("GoldPanel").WillShow());
}

TEST_F(ShopPanelsTest, NothingOpensForCostsThatThePlayerCanPay) {
    BuildShop();
    Earn(100, kGold);
    EXPECT_FALSE(Canvas().OpenPanelByCurrencies({}));
    // Holding exactly the price is enough: 100 gold against 100 leaves nothing missing, and a cost
    // of 0 is payable whatever the player holds. Either one treated as a shortfall would open a
    // panel here.
    EXPECT_FALSE(Canvas().OpenPanelByCurrencies({Cost(kGold, 100), Cost(kMoney, 0)}));
    for (const auto& panel : Canvas().currencyPanelController->panels) EXPECT_FALSE(panel->WillShow());
}

TEST_F(ShopPanelsTest, TheFirstPanelThatSellsAMissingCurrencyOffersItAloneAndTheSecondPrisonListsComeFirst) {
    BuildShop();
    // Gold comes first in the costs, yet the diamond panel opens: the controller's order of panels
    // decides, not the order of the costs. Only one opens, even with two currencies asked for.
    EXPECT_TRUE(Canvas().OpenPanelByCurrencies({Cost(kGold, 50), Cost(kDiamond, 5)}));
    EXPECT_TRUE(Panel("DiamondPanel").WillShow());
    EXPECT_FALSE(Panel("GoldPanel").WillShow());
    EXPECT_EQ(Offered(Panel("DiamondPanel")).size(), 3);
    CloseAll();

    MarkUnlocked(SceneType::Dig2);
    // The unlocked level switches the gold panel to another list. A shortfall that the small pack
    // could cover now goes to the medium one, the smallest in that list that is enough.
    EXPECT_TRUE(Canvas().OpenPanelByCurrency(Cost(kGold, 90)));
    EXPECT_THAT(Offered(Panel("GoldPanel")), ElementsAre(products::kGoldPackMedium))
        << "the second prison offers no small pack";
}

TEST_F(ShopPanelsTest, TheDiamondsComeOverTheCashPanelWhoseTradeTheyPayAndGiveItBackAfter) {
    BuildShop();
    CurrencyPanel& cash = Panel("MoneyPanel");
    CurrencyPanel& diamonds = Panel("DiamondPanel");
    EXPECT_TRUE(Canvas().OpenPanelByCurrency(Cost(kMoney, 500)));
    RunFor(0.5f);
    EXPECT_THAT(Offered(cash), ElementsAre(products::kMoneyExchangeSmall));
    // The window is a child object that the panel toggles, apart from the panel's own showing
    // state. That lets the cash panel step aside without closing.
    engine::SceneObject& cashWindow = *cash.toggle.enabled[0];
    EXPECT_TRUE(cashWindow.ActiveSelf());

    // This trade is paid in diamonds, and the player has none, so the tap opens the diamond panel
    // over the cash panel.
    TapBuy(CardOn("MoneyPanel", products::kMoneyExchangeSmall));
    RunFor(0.5f);
    EXPECT_TRUE(diamonds.panel->IsShowing());
    EXPECT_FALSE(cashWindow.ActiveSelf());

    Tap(*diamonds.exitButton);
    RunFor(0.5f);
    EXPECT_FALSE(diamonds.panel->IsShowing());
    EXPECT_TRUE(cashWindow.ActiveSelf());
    EXPECT_TRUE(cash.panel->IsShowing());
    // The backdrop is shared, so closing the diamonds must not switch it off while the cash panel
    // still needs it.
    EXPECT_TRUE(Canvas().currencyPanelController->fadeEffect->target->Enabled());
}

TEST_F(ShopPanelsTest, APanelStaysWhileTheStoreWorksAndWhileWhatWasBoughtFliesThenClosesItself) {
    BuildShop();
    CurrencyPanel& diamonds = Panel("DiamondPanel");
    EXPECT_TRUE(Canvas().OpenPanelByCurrency(Cost(kDiamond, 5)));
    RunFor(0.5f);

    TapBuy(CardOn("DiamondPanel", products::kDiamondPackMedium));
    ASSERT_TRUE(RunUntil([] { return engine::SceneObject::Find("StoreSheet"); }));
    Step(2);
    diamonds.TryHidePanel();
    EXPECT_TRUE(diamonds.WillShow()) << "the store has not answered";
    Tap(Named("BuyButton"));
    ASSERT_TRUE(RunUntil([] { return !IAPManager::IsProductProcessing; }));
    // The first refusal ended with the store's answer; this one has another reason, the claim that
    // has not arrived. Closing now would take the panel away while its diamonds are still in the
    // air.
    diamonds.TryHidePanel();
    EXPECT_TRUE(diamonds.WillShow()) << "the diamonds are still flying";
    EXPECT_TRUE(diamonds.IsWaitingForClaim());
    // Nobody asks the panel to hide any more: it has to close by itself when the claim arrives.
    EXPECT_TRUE(RunUntil([&] { return !diamonds.WillShow(); }, 3));
    EXPECT_EQ(Total(kDiamond), 100);
}

// A card that shows no gain raises no claim, for which the panel would wait for ever. (The remote values cannot make
// such a card, since a pack whose gain is nothing is not offered; its own record still can.)
TEST_F(ShopPanelsTest, APanelWhoseBoughtCardGivesNothingClosesAtOnce) {
    BuildShop();
    CurrencyPanel& diamonds = Panel("DiamondPanel");
    EXPECT_TRUE(Canvas().OpenPanelByCurrency(Cost(kDiamond, 5)));
    RunFor(0.5f);
    EXPECT_THAT(Offered(diamonds), testing::Contains(products::kDiamondPackSmall));

    IAPShopProduct& card = CardOn("DiamondPanel", products::kDiamondPackSmall);
    // Emptied only after the panel has opened and chosen its cards, and on the card's own record,
    // so the pack is still offered and can be bought although it gives nothing.
    for (CurrencyCost& gain : card.CurrencyHandler().Gain) gain.cost = 0;
    TapBuy(card);
    AnswerSheet();
    // Checked with no time run since the answer: the panel must decide to close at once and not
    // start waiting. The half second below is only for its closing movement.
    EXPECT_FALSE(diamonds.WillShow());
    EXPECT_FALSE(diamonds.IsWaitingForClaim());
    RunFor(0.5f);
    EXPECT_FALSE(diamonds.panel->IsShowing());
}

}  // namespace
}  // namespace game
