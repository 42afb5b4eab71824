/*
 * Plays the skin shop from opening to wearing, and checks the cards' looks, the preview, the saved
 * skin and the sounds. Tapping a card's display button only shows a skin: it moves
 * SkinController::SelectedSkinId and the preview but leaves the player's record alone. Wearing or
 * buying one changes the saved id and raises OnSkinIdChanged, after which the cards take new
 * looks. The fixture builds the shop before each test, so the tests set up claimed skins, remote
 * values or level locks first and then call Open(), which starts from the skin that is worn. A
 * last fixture adds a window, to measure what the preview costs to draw and whether it can be
 * seen.
 */
#include <fmt/format.h>

#include "content/art/ui_kit.h"
#include "content/characters/skins.h"
#include "content/layers.h"
#include "content/screens/skin_shop.h"
#include "content/shop/products.h"
#include "engine/animation/animator.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/window/window.h"
#include "presentation/buttons/feature_buttons.h"
#include "presentation/costs/currency_ui_container.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/buttons/shop_buttons.h"
#include "shop/products/iap_manager.h"
#include "shop/products/iap_panel_handler.h"
#include "shop/products/iap_product_data.h"
#include "shop/skins/skin_change_ui_controller.h"
#include "shop/skins/skin_controller.h"
#include "shop/skins/skin_product.h"
#include "support/shop_test.h"

namespace game {
namespace {

namespace products = content::products;
namespace skins = content::skins;
namespace State = SkinCardState;
using content::currencies::kDiamond;
using engine::SceneObject;
using testing::Contains;
using testing::ElementsAre;

/// The shipped skin shop over the main interface, with the shipped products and the local store.
class SkinShopTest : public support::ShopTest {
protected:
    SkinShopTest() {
        Build("Skins", [](SceneObject& root) {
            content::AddSkinShop(root, content::kit::ScreenCanvas(root.AddChild("Popups"), 20));
        });
        // Lets the new objects start up before a test reaches for the shop's singleton or its
        // cards.
        Step(2);
        // Subscribed after the build, so whatever the start-up raises is not counted and each test
        // begins at 0.
        SkinController::OnSkinIdChanged.Add([this] { ++skinChanges; });
    }

    static SkinChangeUIController& Shop() { return *SkinChangeUIController::Instance(); }

    static SkinProduct& Card(std::string_view skin) {
        for (const auto& card : Shop().initializer.products) {
            // The initializer holds its cards as plain products; those of this shop are skin
            // cards, which the cast relies on. A skin without a card ends in the exception below,
            // which names it, instead of a null dereference.
            if (card->item->customId == skin) return *card.As<SkinProduct>();
        }
        throw std::invalid_argument(fmt::format("no card for {}", skin));
    }

    /// Through the HUD's skin button, until the panel has grown.
    void Open() {
        SkinChangeButton::OnSkinChangeClick.Raise();
        RunFor(0.5f);
    }

    /// Every card's look, in the shop's order.
    static std::string Looks() {
        // Joins every card into one string, such as "andy:equipped king:select", so a single
        // comparison also catches a card that changed when it should not have. A locked card has
        // an empty state and shows as its id with nothing after the colon.
        std::string looks;
        for (const auto& card : Shop().initializer.products) {
            looks += fmt::format("{}{}:{}", looks.empty() ? "" : " ", card->item->customId,
                                 card.As<SkinProduct>()->CurrentState());
        }
        return looks;
    }

    /// The look that the preview wears.
    static std::string Previewed() {
        // Each look is a child named after its skin, and the first active one is taken as worn.
        // With none active the answer is Andy, so that result alone does not prove that a body was
        // switched on.
        const auto model = SceneObject::Find("PreviewModel");
        for (const std::string_view skin : skins::kPlayerSkins) {
            const auto body = model->GetTransform().Find(fmt::format("Skin_{}", skin));
            if (body && body->GetObject().ActiveSelf()) return std::string(skin);
        }
        return skins::kAndy;
    }

    static engine::Animator& PreviewAnimator() {
        return *SceneObject::Find("PreviewModel")->GetComponent<engine::Animator>();
    }

    /// What the buttons of a card let the player do now.
    static std::string Actions(const SkinProduct& card) {
        // Gives "" when a card offers nothing and "buywear" if both buttons were active, so a card
        // that offers too much cannot pass for "buy" or "wear". It looks at the whole hierarchy,
        // so the shop has to be open.
        std::string actions;
        if (card.button->GetObject().ActiveInHierarchy()) actions += "buy";
        if (card.equipButtons[0]->GetObject().ActiveInHierarchy()) actions += "wear";
        return actions;
    }

    /// Taps the card's buy button, and then the sheet's.
    void BuyWithSheet(const SkinProduct& card, std::string_view answer = "BuyButton") {
        Tap(*card.button);
        AnswerSheet(answer);
    }

    /// The player record, the economy and the registry start again from the disk.
    void Restart() {
        // The old registry and the old record go first, and a frame passes so that they are gone
        // before the folder is reopened and their successors are made. The shop's cards are not
        // rebuilt, so references to them stay good, while any reference to the old PersistManager
        // does not.
        engine::Destroy(*SceneObject::Find("Products"));
        engine::Destroy(Persist().GetObject());
        Step();
        GetDataFolder().Reopen();
        Spawn<PersistManager>();
        RestartEconomy();
        Build("Products", products::BuildProductRegistry);
        Step(3);
    }

    // Counts changes of the worn skin only. Showing a skin, or wearing the one already worn, must
    // leave it as it is.
    int skinChanges = 0;
};

TEST_F(SkinShopTest, EverySkinOfThePlayerIsOnSaleInTheShop) {
    for (const std::string_view skin : skins::kPlayerSkins) {
        const IAPProductItem& product = *Card(skin).item;
        EXPECT_EQ(product.id, products::SkinProductId(skin));
        EXPECT_TRUE(Remote().iapProducts.GetProduct(product.id)) << skin << " needs an enabled remote entry";
        // A free product is allowed to be consumable because its ownership does not come from a
        // purchase. One that is paid for has to be lasting, or the skin would not be held
        // afterwards.
        EXPECT_TRUE(product.free || !product.IsConsumable()) << skin << " would be lost after buying it";
    }
    // Every skin has already been found above, so equal counts also rule out a spare card for
    // something that is not a player's skin.
    EXPECT_EQ(Shop().initializer.products.size(), skins::kPlayerSkins.size());
    EXPECT_TRUE(Card(skins::kAndy).item->free) << "the skin that everybody starts in";
}

TEST_F(SkinShopTest, ACardShowsWhetherItsSkinIsWornShownHeldOrForSale) {
    // Set before opening, so that the first look of the king's card already counts it as held.
    Persist().SetClaimedSkinIds({skins::kKing});  // won as a reward
    Open();
    // Andy is free, the king was claimed; the pirate and the miner are sold for game currency, the rest by the store.
    EXPECT_EQ(Looks(),
              "andy:equipped magician:purchase cowboy:purchase boss:purchase pirate:purchase king:select "
              "miner:purchase");
    EXPECT_EQ(Card(skins::kCowboy).priceText->Text(), "$1.99");

    Tap(*Card(skins::kCowboy).displayButtons[0]);
    EXPECT_EQ(Looks(),
              "andy:equipped magician:purchase cowboy:selected_iap boss:purchase pirate:purchase king:select "
              "miner:purchase");
    EXPECT_EQ(Previewed(), skins::kCowboy);
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains(skins::Descriptions().GetValue(skins::kCowboy)));
    EXPECT_THAT(TakeSounds(), Contains("button"));
    // The selection reaches the animator over some frames, so its state is read only after a few
    // have passed.
    Step(12);
    EXPECT_EQ(PreviewAnimator().StateName(), skins::kCowboy) << "the preview plays the skin's show";

    Tap(*Card(skins::kKing).displayButtons[0]);
    EXPECT_EQ(Card(skins::kCowboy).CurrentState(), State::kPurchase) << "the card shown before lets go";
    EXPECT_EQ(Card(skins::kKing).CurrentState(), State::kSelected);
    EXPECT_EQ(Previewed(), skins::kKing);
    EXPECT_EQ(skinChanges, 0) << "showing a skin does not wear it";
    EXPECT_EQ(Persist().CurrentSkinId(), skins::kAndy);
}

// Equipping checks no ownership, so only a held skin's looks may offer it.
TEST_F(SkinShopTest, OnlyTheLooksOfAHeldSkinOfferToWearIt) {
    Persist().SetClaimedSkinIds({skins::kKing});
    Open();
    // Three skins are shown in turn and only the last stays selected, so the boss and the king
    // fall back to their resting looks. One table can then cover worn, held, for sale and selected
    // for sale together.
    Tap(*Card(skins::kBoss).displayButtons[0]);
    Tap(*Card(skins::kKing).displayButtons[0]);
    Tap(*Card(skins::kMagician).displayButtons[0]);
    struct Case {
        const char* skin;
        const char* look;
        const char* actions;
    };
    for (const Case& c : {Case{skins::kAndy, State::kEquipped, ""},
                          {skins::kKing, State::kSelect, "wear"},
                          {skins::kBoss, State::kPurchase, "buy"},
                          {skins::kMagician, State::kSelectedIAP, "buy"}}) {
        EXPECT_EQ(Card(c.skin).CurrentState(), c.look) << c.skin;
        EXPECT_EQ(Actions(Card(c.skin)), c.actions) << c.skin;
    }

    // Showing a held skin gives it the selected look, which the table above lacks, and it must
    // still offer to wear and not to buy.
    Tap(*Card(skins::kKing).displayButtons[0]);
    EXPECT_EQ(Actions(Card(skins::kKing)), "wear");
    Tap(*Card(skins::kKing).equipButtons[0]);
    EXPECT_EQ(Persist().CurrentSkinId(), skins::kKing);
    EXPECT_EQ(skinChanges, 1);
    EXPECT_EQ(Looks(),
              "andy:select magician:purchase cowboy:purchase boss:purchase pirate:purchase king:equipped "
              "miner:purchase")
        << "andy, free, is held from the start";
    EXPECT_EQ(Actions(Card(skins::kAndy)), "wear");
}

TEST_F(SkinShopTest, WearingTheWornSkinSavesNothingYetSelectsItAndSounds) {
    Open();
    // Shows another skin first, so that there is a selection for the worn skin to take back.
    Tap(*Card(skins::kCowboy).displayButtons[0]);
    TakeSounds();
    // Called directly because the worn card has no active button to tap. It must still move the
    // selection, the preview and the sound, but not raise a change, since the saved id stays the
    // same.
    Card(skins::kAndy).EquipSkin();
    EXPECT_EQ(skinChanges, 0);
    EXPECT_EQ(SkinController::SelectedSkinId, skins::kAndy);
    EXPECT_EQ(Previewed(), skins::kAndy);
    EXPECT_EQ(Card(skins::kCowboy).CurrentState(), State::kPurchase);
    EXPECT_THAT(TakeSounds(), ElementsAre("button"));
}

TEST_F(SkinShopTest, AStoreSkinIsBoughtThroughTheSheetAndWornAtOnce) {
    Open();
    SkinProduct& cowboy = Card(skins::kCowboy);
    Tap(*cowboy.displayButtons[0]);
    BuyWithSheet(cowboy, "CancelButton");
    EXPECT_EQ(cowboy.CurrentState(), State::kSelectedIAP) << "a cancelled purchase changes nothing";
    EXPECT_EQ(Persist().CurrentSkinId(), skins::kAndy);

    RunFor(0.2f);
    BuyWithSheet(cowboy);
    // The skin is worn with no further tap: the purchase alone changes the record and the preview.
    // Andy's card drops to "select" in the same moment.
    EXPECT_TRUE(cowboy.item->IsPurchased());
    EXPECT_EQ(Persist().CurrentSkinId(), skins::kCowboy);
    EXPECT_EQ(Previewed(), skins::kCowboy);
    EXPECT_EQ(Looks(),
              "andy:select magician:purchase cowboy:equipped boss:purchase pirate:purchase king:purchase "
              "miner:purchase");

    // Puts Andy back on to see what the bought card falls back to: "select" shows that it is held,
    // where "purchase" would offer to sell it again.
    Tap(*Card(skins::kAndy).equipButtons[0]);
    EXPECT_EQ(cowboy.CurrentState(), State::kSelect) << "bought, and so held";
}

// A free product is never saved, so a skin bought with game currency is claimed on the disk before it is paid for.
TEST_F(SkinShopTest, ASkinBoughtWithGameCurrencyIsKeptAndHeldAfterARestart) {
    Open();
    SkinProduct& pirate = Card(skins::kPirate);
    // A skin sold by the store has no price in game currency, so this is asserted before the price
    // is read through it.
    ASSERT_TRUE(pirate.currencyHandler.Pay);
    const int price = pirate.currencyHandler.Pay->cost;
    EXPECT_EQ(pirate.currencyHandler.currencyUIContainer[0]->valueText->Text(), std::to_string(price));

    // Tries the edge from below: with one diamond too few the tap must neither spend nor sell. The
    // single diamond earned next brings the total to the price exactly, and paying leaves 0.
    Earn(price - 1, kDiamond);
    Tap(*pirate.button);
    EXPECT_EQ(pirate.CurrentState(), State::kPurchase) << "one diamond short";
    EXPECT_EQ(Total(kDiamond), price - 1);

    Earn(1, kDiamond);
    Tap(*pirate.button);
    EXPECT_EQ(Total(kDiamond), 0);
    EXPECT_EQ(Persist().CurrentSkinId(), skins::kPirate);
    EXPECT_EQ(pirate.CurrentState(), State::kEquipped);
    EXPECT_EQ(Actions(pirate), "");

    Restart();
    EXPECT_THAT(Persist().ClaimedSkinIds(), ElementsAre(skins::kPirate));
    // The card outlived the restart and now reads the new record, so it can only know of the
    // pirate from what was saved. The total below shows that the payment was saved too, and the
    // skin was not had for nothing.
    EXPECT_TRUE(pirate.HasItem());
    EXPECT_EQ(Total(kDiamond), 0);
}

TEST_F(SkinShopTest, TheShopAlwaysOpensOnTheWornSkin) {
    // Written straight to the record, with no purchase and no claim, so the card has to show the
    // worn skin as equipped on the strength of the saved id alone.
    Persist().SetCurrentSkinId(skins::kBoss);  // however he came by it
    Open();
    EXPECT_EQ(Previewed(), skins::kBoss);
    EXPECT_EQ(Card(skins::kBoss).CurrentState(), State::kEquipped);
    // Leaves a skin selected but not worn when the shop closes. The next opening must drop that
    // choice and go back to the boss.
    Tap(*Card(skins::kKing).displayButtons[0]);
    EXPECT_EQ(Previewed(), skins::kKing);

    Tap(*Shop().panel->closeButton);
    RunFor(0.5f);
    Open();
    EXPECT_EQ(SkinController::SelectedSkinId, skins::kBoss);
    EXPECT_EQ(Previewed(), skins::kBoss);
    EXPECT_EQ(Card(skins::kKing).CurrentState(), State::kPurchase);
    EXPECT_EQ(Card(skins::kBoss).CurrentState(), State::kEquipped);
}

TEST_F(SkinShopTest, ThePanelTellsWhenItHasHiddenAndALevelChangeClosesItAtOnce) {
    std::vector<bool> hidden;
    IAPPanelHandler::OnPanelHided.Add([&](bool anotherShowing) { hidden.push_back(anotherShowing); });
    EXPECT_FALSE(SkinChangeUIController::IsShowing);
    SkinBannerButton::OnSkinBannerButtonClick.Raise();
    // True as soon as the banner is pressed, before a single frame has run, so other code can rely
    // on the flag at once.
    EXPECT_TRUE(SkinChangeUIController::IsShowing);
    RunFor(0.5f);
    EXPECT_TRUE(SceneObject::Find("SkinPreviewStage")) << "the preview draws while the shop is open";

    Tap(*Shop().panel->closeButton);
    // Closing is not the mirror of opening: the flag holds while the panel shrinks, and the hide
    // event comes only at the end of that.
    EXPECT_TRUE(SkinChangeUIController::IsShowing) << "until it has shrunk away";
    RunFor(0.5f);
    EXPECT_FALSE(SkinChangeUIController::IsShowing);
    EXPECT_THAT(hidden, ElementsAre(false));
    EXPECT_FALSE(SceneObject::Find("SkinPreviewStage"));

    Open();
    // No time runs between this event and the checks, so the panel must skip its shrinking, put
    // the stage away and still send its report, the second one.
    SceneLoader::OnSceneWillChange.Raise(SceneType::Laundry);
    EXPECT_FALSE(SkinChangeUIController::IsShowing);
    EXPECT_FALSE(Shop().panel->IsPanelActive());
    EXPECT_FALSE(SceneObject::Find("SkinPreviewStage"));
    EXPECT_THAT(hidden, ElementsAre(false, false));
    SceneLoader::OnSceneWillChange.Raise(SceneType::Dig);
    EXPECT_THAT(hidden, ElementsAre(false, false)) << "a closed panel has nothing to tell";
}

TEST_F(SkinShopTest, ACardLocksWhenItsProductIsNotOfferedOrItsLevelIsReached) {
    // Changed after the shop was built but before it opens, so the card has to find out on opening
    // that its product is not offered.
    Remote().iapProducts.products.Find(products::SkinProductId(skins::kMagician))->enabled = false;
    SkinProduct& cowboy = Card(skins::kCowboy);
    // Locks the cowboy in another way: his product is still offered, but the level that ends his
    // sale has been reached. Both ways must lead to the same locked card.
    cowboy.hideOnLevelUnlock = true;
    cowboy.sceneType = SceneType::Laundry;
    MarkUnlocked(SceneType::Laundry);
    Open();
    EXPECT_EQ(Logged("SkinCard_magician: OnProductNotAvailable"), 1);
    for (const char* skin : {skins::kMagician, skins::kCowboy}) {
        EXPECT_TRUE(SceneObject::Find(fmt::format("SkinCard_{}", skin))) << skin << " keeps its place";
        // A locked card has no named look, so its state is the empty string and the locked objects
        // show in place of its buttons.
        EXPECT_EQ(Card(skin).CurrentState(), "") << skin;
        EXPECT_TRUE(Card(skin).lockedActivity.enabled[0]->ActiveInHierarchy()) << skin;
    }
    EXPECT_EQ(Card(skins::kBoss).CurrentState(), State::kPurchase);

    // Once granted, a card that its level locked is for sale no more but held.
    products::Get(products::SkinProductId(skins::kCowboy)).Earn();
    Tap(*Card(skins::kBoss).displayButtons[0]);
    EXPECT_EQ(cowboy.CurrentState(), State::kSelect);
    EXPECT_FALSE(cowboy.lockedActivity.enabled[0]->ActiveInHierarchy());
}

TEST_F(SkinShopTest, ThePreviewStandsApartOnItsOwnLayerAndTurnsFromTheFrontAtEachOpening) {
    Open();
    const auto stage = SceneObject::Find("SkinPreviewStage");
    const int preview = engine::Layers::Named(content::layers::kPreview);
    // Includes inactive parts, because the bodies of the skins not shown are switched off and
    // would otherwise be missed. One left on another layer would stand apart from the rest of the
    // stage as soon as it was shown.
    for (const auto& part : stage->GetComponentsInChildren<engine::Transform>(engine::Inactive::Include))
        EXPECT_EQ(part->GetObject().Layer(), preview) << part->GetObject().Path();

    engine::Transform& turntable = SceneObject::Find("Turntable")->GetTransform();
    RunFor(1);
    // Taken about 1.5 s after opening: the half second in Open() and the second here. The bounds
    // ask for a visible turn that has not gone past the side, well before the angle could wrap
    // round.
    const float turned = turntable.LocalEulerAngles().y;
    EXPECT_GT(turned, 10);
    EXPECT_LT(turned, 90);
    Tap(*Shop().panel->closeButton);
    RunFor(0.5f);
    Open();
    // After reopening, only the half second in Open() has passed. From the front at a steady speed
    // that is a third of the earlier angle, say 10 degrees against 30, so half tells a fresh start
    // from a turn that carried on.
    EXPECT_LT(turntable.LocalEulerAngles().y, turned / 2) << "it faces the front again";
}

/// The same, drawn in a window.
class SkinShopPictureTest : public SkinShopTest {
protected:
    // As a member of the derived class, the window is made after the base fixture has built the
    // shop and is destroyed before it. Being offscreen, it can be captured without showing
    // anything.
    engine::Window window{{.width = 540, .height = 960, .offscreen = true}};
};

TEST_F(SkinShopPictureTest, ThePreviewDrawsThePlayerIntoThePanelWithinTheBudget) {
    Open();
    // Selected through the method and not by a tap, since only the drawn result matters here.
    Card(skins::kCowboy).SelectSkin();  // the dearest look to draw
    Step();
    // Capture comes before the counters are read, so they describe a picture with the player in it
    // and not the bare one taken later.
    const engine::Texture shown = window.GetGraphics().Capture();
    // The busiest level draws 28,000 triangles in 28 calls, and the budget is 30,000 in 150, with this on top.
    EXPECT_LE(window.GetGraphics().Counters().triangles, 2000) << "the HUD, the shop and its preview";
    EXPECT_LE(window.GetGraphics().Counters().drawCalls, 8);
    // Only the model goes, and no step is taken before the second capture, so neither the
    // turntable nor the interface moves. Whatever differs between the two pictures is the player.
    SceneObject::Find("PreviewModel")->SetActive(false);
    const engine::Texture bare = window.GetGraphics().Capture();
    // Counts pixels and not the amount of change, and the share of them is what the last check
    // compares. A fifth of an eighth is 0.025, so the limit of 0.015 leaves room for a slimmer
    // pose.
    int changed = 0;
    for (std::size_t i = 0; i < shown.Pixels().size(); ++i) {
        const engine::Color32 a = shown.Pixels()[i], b = bare.Pixels()[i];
        // The sums are worked out before the comparison, so each pixel adds 1 or 0. Differences of
        // 8, 8 and 8 make 24 and do not count, while 10, 10 and 5 make 25 and do, which keeps
        // faint differences out.
        changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
    }
    // He fills about a fifth of a picture that takes an eighth of the screen.
    EXPECT_GT(static_cast<float>(changed) / static_cast<float>(shown.Pixels().size()), 0.015f);
}

}  // namespace
}  // namespace game
