/*
 * Checks when each pop-up offer of the shop opens, closes or stays away. A test builds the shop
 * and offers, raises the events that the game would raise (a level start, an opened shop, a
 * purchase, a closed panel), then runs the clock and asks whether the offer's panel is showing.
 * Delays are pinned from both sides, with one check just before the moment and one just after it.
 * Flags and remote settings belong ahead of the event that makes an offer read them, and anything
 * that looks up an offer needs the build first.
 */
#include "content/economy/currencies.h"
#include "content/shop/ads.h"
#include "firstplay/onboarding/onboarding_cam_controller.h"
#include "foundation/managers/game_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/ads/ads_manager.h"
#include "shop/buttons/shop_buttons.h"
#include "shop/products/currency_panel.h"
#include "shop/products/iap_canvas_controller.h"
#include "shop/products/iap_panel_handler.h"
#include "shop/products/iap_shop.h"
#include "shop/products/no_ads_offer.h"
#include "shop/products/product_offers.h"
#include "shop/tools/mine_tool_upgrade_panel_controller.h"
#include "support/shop_test.h"
#include "support/show_stage.h"

namespace game {
namespace {

namespace products = content::products;
using content::currencies::kDiamond;
using content::currencies::kMoney;

/// The shipped shop and offers, in the first prison of a player who has done the first day and seen an ad.
class OffersTest : public support::ShopTest {
protected:
    OffersTest() {
        HoldFlag("level_ready");
        HoldFlag("level_dig");
        HoldFlag("dig_tutorial_done");
        HoldFlag("interstitials_watched", true, 1);
    }

    void BuildAll() {
        BuildShop();
        BuildOffers();
    }

    // The results of Find and GetComponent are dereferenced unchecked, so the named object must be
    // built and must carry a T. The default base type is enough for the panel and showedOnce; a
    // test names the derived type only for a member of its own, such as isV2.
    template <class T = BaseProductOffer>
    static T& Offer(std::string_view name) {
        return *engine::SceneObject::Find(name)->GetComponent<T>();
    }
    static bool IsUp(std::string_view name) { return Offer(name).panel->IsShowing(); }
    static void Close(std::string_view name) { Offer(name).panel->SetActivity(false, false); }
    // Only the event is raised and no scene is loaded, so the offers that were built stay alive
    // and one test can start several levels.
    static void StartLevel() { SceneLoader::OnSceneStart.Raise(SceneType::Dig); }

    void OpenShop() {
        ShopOpenerButton::OnShopOpenClick.Raise();
        RunFor(0.5f);
    }

    /// Bought in the shop, which is left open.
    void BuyInShop(std::string_view productId = products::kCurrencyBundle) {
        OpenShop();
        TapBuy(CardOn("Shop", productId));
        AnswerSheet();
    }

    static void CloseShop() { IAPCanvasController::Instance()->Shop().HidePanel(); }
};

// The premium pack.

TEST_F(OffersTest, ThePremiumPackComesAMinuteAfterTheFirstLevelStartWhenItsConditionsHold) {
    BuildAll();
    StartLevel();
    // The two runs add up to 60.2 s, so the offer has to open between 59 s and 60.2 s after the
    // level start.
    RunFor(59);
    EXPECT_FALSE(IsUp("PremiumOffer"));
    RunFor(1.2f);
    EXPECT_TRUE(IsUp("PremiumOffer"));
    EXPECT_TRUE(Offer("PremiumOffer").showedOnce);
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::Contains("$9.99"));

    // Closed by hand first, as a panel still up from the first level start would look like a
    // second showing.
    Close("PremiumOffer");
    StartLevel();
    RunFor(61);
    EXPECT_FALSE(IsUp("PremiumOffer")) << "once in a run";
}

TEST_F(OffersTest, ALevelStartWhoseConditionsFailIsSkippedAndNotTriedAgain) {
    BuildAll();
    HoldFlag("in_mine");
    StartLevel();
    RunFor(61);
    EXPECT_FALSE(IsUp("PremiumOffer"));

    // The conditions hold again from here, yet the second start brings nothing: the failed first
    // start used up the try, although showedOnce is still false.
    HoldFlag("in_mine", false);
    StartLevel();
    RunFor(61);
    EXPECT_FALSE(IsUp("PremiumOffer"));
    EXPECT_FALSE(Offer("PremiumOffer").showedOnce);
}

// The interstitial's path does not ask the conditions: the player is in the mine here.
TEST_F(OffersTest, ThePremiumPackComesAfterAListedInterstitialAndIgnoresOthers) {
    BuildAll();
    Spawn<GameManager>();
    Build("Ads", content::BuildAds);
    Step(2);
    HoldFlag("in_mine");
    AdsManager& ads = *AdsManager::Instance();

    ads.ShowInterstitialAd("slap");
    // Three seconds is well past the 1.2 s within which a listed placement opens the offer below,
    // so the offer is ignored here and not merely late.
    RunFor(3);
    EXPECT_FALSE(IsUp("PremiumOffer"));

    ads.ShowInterstitialAd("timer");
    RunFor(0.9f);
    EXPECT_FALSE(IsUp("PremiumOffer"));
    RunFor(0.3f);
    EXPECT_TRUE(IsUp("PremiumOffer"));
}

TEST_F(OffersTest, AfterAPurchaseThePremiumPackWaitsForEveryShopToCloseThenComes) {
    BuildAll();
    auto& toolShop = AddToolShop();
    BuyInShop();
    toolShop.Show(false, false);
    RunFor(4);
    EXPECT_FALSE(IsUp("PremiumOffer")) << "the shop is open";

    CloseShop();
    RunFor(4);
    EXPECT_FALSE(IsUp("PremiumOffer")) << "the mine-tool shop is open";
    toolShop.Hide(false, false);
    // Raised by hand after both shops are closed, since a shop still open at this signal would
    // hold the offer back. The delay is measured from here: still down at 2.4 s, up by 2.6 s.
    IAPPanelHandler::InvokePanelHide();
    RunFor(2.4f);
    EXPECT_FALSE(IsUp("PremiumOffer"));
    RunFor(0.2f);
    EXPECT_TRUE(IsUp("PremiumOffer"));
}

TEST_F(OffersTest, APurchaseFromACardThatSparesThePlayerBringsNoPremiumPackUntilTheNextOne) {
    BuildAll();
    IAPShopProduct& bundle = CardOn("BundleOffer", products::kCurrencyBundle);
    // The test rests on how this card is authored, so that is asserted before anything is bought.
    ASSERT_TRUE(bundle.ShowPremiumDisabled());
    bundle.TryPurchase();
    AnswerSheet();
    RunFor(4);
    EXPECT_FALSE(IsUp("PremiumOffer"));

    // The same product as before, bought from the shop's own card, which shows that the card
    // decides and not the product.
    BuyInShop();
    CloseShop();
    RunFor(3);
    EXPECT_TRUE(IsUp("PremiumOffer"));
}

class NoSelectedCardTest : public OffersTest, public testing::WithParamInterface<bool> {};

// A product granted with no card tapped in this run (here raised for a card that has gone, or for none at all).
TEST_P(NoSelectedCardTest, AGrantWithoutASelectedCardCountsAsACardThatAllowsThePremiumPack) {
    BuildAll();
    if (GetParam()) {
        IAPShopProduct& spare = CardOn("BundleOffer", products::kCurrencyBundle);
        IAPManager::Instance()->SelectProduct(spare);
        engine::Destroy(spare.GetObject());
        // Lets the destruction take effect, so that the grant below finds a selected card that no
        // longer exists.
        Step();
    }
    // Raised directly, with no store or sheet involved, so that no card gets selected on the way.
    IAPManager::OnPurchaseSuccess.Raise(
        OrbiskSDK::IAPProduct(ProductIdHelper::GetProductId(products::kMoneyPackSmall), IAPProductType::Consumable));
    RunFor(3);
    EXPECT_TRUE(IsUp("PremiumOffer"));
}

INSTANTIATE_TEST_SUITE_P(Card, NoSelectedCardTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Gone" : "NeverTapped"; });

TEST_F(OffersTest, AfterAPurchaseThePremiumPackComesEvenWhenItsSectionIsOff) {
    // Switched off before the build, so the offers start with it. It stops the offer at a level
    // start but not after a purchase.
    Remote().premiumPackOfferData.enabled = false;
    BuildAll();
    StartLevel();
    RunFor(61);
    EXPECT_FALSE(IsUp("PremiumOffer"));
    BuyInShop();
    CloseShop();
    RunFor(3);
    EXPECT_TRUE(IsUp("PremiumOffer"));
}

TEST_F(OffersTest, AnOfferWaitsForTheCameraShowAndAsksItsConditionsASecondAfterIt) {
    Onboarding& onboarding = support::LoadShowStage();
    // The stage's load cleared the level's flags.
    HoldFlag("level_ready");
    HoldFlag("level_dig");
    HoldFlag("interstitials_watched", true, 1);
    BuildAll();
    StartLevel();
    RunFor(2);
    engine::Ref<engine::Transform> stage = engine::Scenes::Active().Add("Stage").GetTransform();
    onboarding.items->camController->StartOnboarding(stage, 3.0f, {}, {}, false, "look");

    ASSERT_TRUE(onboarding.IsCameraShowing());
    RunFor(1.5f);
    EXPECT_FALSE(IsUp("MachineOffer"));
    // Waits for the show's own end and not for a fixed time, so that the second checked below is
    // counted from that end: down at 0.9 s, up by 1.2 s.
    ASSERT_TRUE(RunUntil([&] { return !onboarding.IsCameraShowing(); }, 5));
    RunFor(0.9f);
    EXPECT_FALSE(IsUp("MachineOffer"));
    RunFor(0.3f);
    EXPECT_TRUE(IsUp("MachineOffer"));
}

// The machine packs.

TEST_F(OffersTest, TheMachinePackComesAtTheLevelStartAndGoesOnceWhatItGaveHasFlown) {
    BuildAll();
    EXPECT_FALSE(Offer<MachinePackProductOffer>("MachineOffer").isV2);
    StartLevel();
    RunFor(4.2f);
    EXPECT_TRUE(IsUp("MachineOffer"));
    EXPECT_FALSE(IsUp("MachineOfferV2")) << "the second version is for the second prison";
    // Read after the offer is up and just before the purchase, so that the 3000 can only come from
    // the pack.
    const int money = Total(kMoney);

    TapBuy(CardOn("MachineOffer", products::kMachinePack));
    AnswerSheet();
    EXPECT_EQ(Total(kMoney), money + 3000);
    // The grant is already credited while the panel stays up; it goes within the next 1.6 s.
    EXPECT_TRUE(IsUp("MachineOffer"));
    RunFor(1.6f);
    EXPECT_FALSE(IsUp("MachineOffer"));
    EXPECT_TRUE(Offer("MachineOffer").showedOnce);
}

TEST_F(OffersTest, AMachinePackMadeNeedlessByTheOtherVersionHidesAndHearsNoMoreGrants) {
    BuildAll();
    StartLevel();
    RunFor(4.2f);
    ASSERT_TRUE(IsUp("MachineOffer"));

    // Bought through the card directly, as the second version's panel is not up and has no button
    // to tap.
    CardOn("MachineOfferV2", products::kMachinePackV2).TryPurchase();
    AnswerSheet();
    EXPECT_FALSE(IsUp("MachineOffer"));
    EXPECT_FALSE(products::Get(products::kMachinePack).IsAvailable());

    // Reopened by hand so that another grant has something to hide. If the offer were still
    // listening, the purchase below would close it.
    Offer("MachineOffer").panel->SetActivity(true, false);
    BuyInShop();
    EXPECT_TRUE(IsUp("MachineOffer")) << "it no longer listens";
}

// The currency bundle.

TEST_F(OffersTest, TheBundleComesOnceACurrencyPanelIsClosedWithoutAPurchaseAndTheShopsAreClosed) {
    BuildAll();
    auto& canvas = *IAPCanvasController::Instance();
    OpenShop();
    ASSERT_TRUE(canvas.OpenPanelByCurrency({content::currencies::Get(kDiamond), 10}));
    RunFor(0.5f);
    Tap(*engine::SceneObject::Find("DiamondPanel")->GetComponent<CurrencyPanel>()->exitButton);
    // Longer than the 1.2 s that is enough once the shop is closed, so it is the open shop that
    // holds the bundle back.
    RunFor(3);
    EXPECT_FALSE(IsUp("BundleOffer")) << "not behind the shop";
    CloseShop();
    RunFor(0.9f);
    EXPECT_FALSE(IsUp("BundleOffer"));
    RunFor(0.3f);
    EXPECT_TRUE(IsUp("BundleOffer"));
}

TEST_F(OffersTest, APurchaseFromTheCurrencyPanelBringsNoBundle) {
    BuildAll();
    auto& canvas = *IAPCanvasController::Instance();
    ASSERT_TRUE(canvas.OpenPanelByCurrency({content::currencies::Get(kDiamond), 10}));
    RunFor(0.5f);
    TapBuy(CardOn("DiamondPanel", products::kDiamondPackSmall));
    AnswerSheet();
    RunFor(4);
    // Asked as well as the panel, because an offer that is merely down could still be on its way.
    EXPECT_FALSE(engine::SceneObject::Find("DiamondPanel")->GetComponent<CurrencyPanel>()->WillShow());
    EXPECT_FALSE(IsUp("BundleOffer"));
}

// The no-ads offer.

TEST_F(OffersTest, TheNoAdsOfferOpensFromItsButtonAndClosesAtOnce) {
    BuildAll();
    auto& offer = *engine::SceneObject::Find("NoAdsOffer")->GetComponent<NoAdsOffer>();
    NoAdsShopButton::NoAdsClick.Raise();
    Step();
    EXPECT_TRUE(offer.panel->IsShowing());
    EXPECT_THAT(engine::ui::VisibleTexts(), testing::IsSupersetOf({"$2.99", "$9.99"}));

    Tap(*offer.exitButtons[0]);
    EXPECT_FALSE(offer.panel->IsShowing());
    NoAdsShopButton::NoAdsClick.Raise();
    // A scene change is the second way to close the offer, checked with no time run in between.
    SceneLoader::OnSceneWillChange.Raise(SceneType::Laundry);
    EXPECT_FALSE(offer.panel->IsShowing());
}

}  // namespace
}  // namespace game
