/*
 * Builds the shop's canvas and wires its parts together for the controller that AddShop puts on
 * the given root. The scrolling shop comes first, then the currency panels over a shared backdrop,
 * the confirm popup for trades and the busy overlay, so later parts are drawn over earlier ones.
 * Cards come from shop_cards, which leaves them uninitialised, so a card made here must also be
 * listed in the product initialiser of its shop or panel. Each shop section is reachable through
 * the scroller by its id and has a reload component that follows which cards are left.
 */
#include "content/screens/shop_screen.h"

#include <vector>

#include "content/economy/currencies.h"
#include "content/flags.h"
#include "content/screens/panels.h"
#include "content/screens/shop_cards.h"
#include "content/screens/sorting.h"
#include "content/shop/products.h"
#include "content/templates/effects.h"
#include "presentation/buttons/feature_buttons.h"
#include "presentation/ui/dot_loading_animator.h"
#include "presentation/widgets/scroll_rect_scroller.h"
#include "shop/products/currency_panel.h"
#include "shop/products/currency_panel_controller.h"
#include "shop/products/iap_canvas_controller.h"
#include "shop/products/iap_shop.h"
#include "shop/products/iap_shop_indicator.h"
#include "shop/products/iap_shop_product.h"
#include "shop/products/list_reload.h"
#include "shop/products/product_confirm_controller.h"
#include "shop/products/product_purchase_effects.h"

namespace content::shop_screens {
namespace {

using namespace palette;
using namespace products;
namespace align = kit::align;
using Ids = std::vector<const char*>;
using Cards = std::vector<engine::Ref<game::IAPShopProduct>>;

constexpr engine::Vector2 kShopSize{508, 780};
constexpr int kColumns = 3;
// Three cards of 144 with two gaps of 14 take 460 of the shop's 508 width, so a wider card, gap or
// popup margin has to be checked against the 48 that remain.
constexpr float kCardSpacing = 14;

// The shop.

/// A heading over a grid of cards, which hides while none of its cards is for sale.
struct Section {
    kit::Widget<engine::ColumnLayout> root;
    kit::Widget<engine::GridLayout> grid;
    // Lives on `root`. It starts without items and learns of the section's cards in AddCards.
    game::ProductListReload& reload;
};

// The reload component goes on the column that holds both heading and grid, so that the heading
// can go together with the cards.
Section AddSection(kit::Node list, const std::string& name, std::string_view icon, std::string title) {
    const auto root = kit::Column(list, name, kit::kSmall).StretchChildren();
    const auto heading = kit::Row(root, "Heading", kit::kSmall).Align(align::kLeft);
    kit::Icon(heading, icon, 36);
    kit::Text(heading, "Title", std::move(title), kit::kLarge);
    const auto grid = kit::Grid(root, "Cards", kColumns, shop_cards::kGridCardSize, kCardSpacing);
    return {root, grid, root.Add<game::ProductListReload>()};
}

/// The trades of game currency ask first, and open the diamonds' panel when the player has too few.
void MakeTrade(game::IAPShopProduct& card) {
    // Leads to the confirm popup, whose own button then does the trade.
    card.sendToPopup = true;
    card.currencyInsufficientAction = game::CurrencyInsufficientAction::IAPCanvasControllerPanel;
}

// Makes a card for each id, in the order given, and enters it in two lists: the shop's, which
// initialises it, and the section's, which follows whether anything is left to sell.
void AddCards(game::IAPShop& shop, const Section& section, const Ids& ids) {
    for (const char* id : ids) {
        game::IAPShopProduct& card = shop_cards::GridCard(section.grid, id, "shop");
        // A free product has no store price, but its card shows a cost in game currency, so it is
        // handled as a trade and not as a gift.
        if (card.item->free) MakeTrade(card);
        // Bought once: the card goes when it is owned.
        if (!card.item->IsConsumable()) card.purchasedActionType = game::OnPurchasedActionType::Destroy;
        // Cards are made with `selfInit` off, so one that is missing from this list would not
        // initialise itself.
        shop.productInitializer.products.emplace_back(card);
        section.reload.items.emplace_back(card);
    }
}

/// A word of thanks where the no-ads card was, once ads are off.
void AddNoAdsThanks(const Section& section) {
    // The card is a child of the section's column and not of its grid, so it takes a full row
    // below the cards. It is not one of the reload's items, as it is nothing to buy.
    const auto thanks = kit::Card(section.root, "AdsOff", kCream).Height(44).Hidden();
    kit::PlainText(thanks, "Label", "<icon=check> Ads are off. Thank you!").Stretch();
    // Sits on the section's root because the thanks card itself starts hidden.
    auto& setter = section.root.Add<game::ProductPurchaseActivitySetter>();
    setter.productItem = Get(kNoAds);
    setter.activityEffects.effects = {effects::Activate(section.root, {thanks})};
}

/// Leads to the skin shop, once its button id is switched on.
void AddLooks(kit::Node list, game::ScrollRectScroller& scroller) {
    const auto card = kit::Card(list, "Looks", kCream).Height(104);
    kit::Well(card, "Picture").Size(80).At(align::kLeft, {kit::kGap, 0});
    kit::Icon(card, "shirt", 60).At(align::kLeft, {26, 0});
    kit::PlainText(card, "Title", "New looks", kit::kLarge)
        .At(align::kTopLeft, {112, -18})
        .Width(180)
        .Align(align::kLeft);
    kit::PlainText(card, "Blurb", "Dress up for the yard", kit::kCaption)
        .At(align::kBottomLeft, {112, 22})
        .Width(180)
        .Align(align::kLeft)
        .Tint(kDarkGrey);
    const auto open =
        kit::TextButton(card, "OpenLooks", "Look", kPink).Size(120, 56).At(align::kRight, {-kit::kGap, 0});
    auto& banner = card.Add<game::SkinBannerButton>();
    banner.id = "skin_banner";
    banner.button = open;
    // The banner has no section of its own, so it registers its own key; "skins" scrolls to it as
    // a section id scrolls to a section.
    scroller.AddPair({"skins", card.Rect()});
}

// Builds the popup, then the list with its scroller, then the sections from top to bottom. The
// scroller and the reload handler must exist before the first section, which registers with both.
game::IAPShop& AddShopPanel(kit::Node canvas) {
    const auto popup = panels::Popup(canvas, "Shop", "Shop", kShopSize, kOrange);
    popup->invokeCriticalPanel = true;
    panels::ShowSound(*popup);
    // The shop decides when it may close.
    popup->closeButton = {};

    auto& shop = popup.Add<game::IAPShop>();
    shop.panel = *popup;
    shop.closeButton = popup.close;
    shop.panelInvoker = flags::AddInvoker(popup.Object(), "shop_open");

    const auto list = kit::ScrollColumn(popup.body, "List", kit::kWide);
    kit::Scrollbar(*list);
    auto& scroller = list.Add<game::ScrollRectScroller>();
    scroller.scrollRect = list;
    scroller.ease = engine::Ease::InOutSine;
    shop.scrollRectScroller = scroller;

    auto& reloads = popup.Add<game::ListReloadHandler>();
    shop.listReload = reloads;
    // The id names the section's object and is also its scroll key. For diamonds, gold and cash it
    // is the currency's own id, so the currency is enough to find the section. The result matters
    // only where something is added to the section afterwards.
    const auto section = [&](const char* id, std::string_view icon, std::string title, const Ids& ids) {
        const Section made = AddSection(list.content, std::string("Section_") + id, icon, std::move(title));
        AddCards(shop, made, ids);
        scroller.AddPair({id, made.root.Rect()});
        reloads.listReloads.emplace_back(made.reload);
        return made;
    };

    const Section specials =
        section("specials", "sparkles", "Specials", {kPremiumPack, kNoAds, kStarterBundle, kCurrencyBundle});
    // Has to follow the section's cards, since the column stacks its children in the order they
    // are made.
    AddNoAdsThanks(specials);
    section(currencies::kDiamond, "diamond", "Diamonds", {kDiamondPackSmall, kDiamondPackMedium, kDiamondPackLarge});
    section(currencies::kGold, "gold", "Gold", {kGoldExchange, kGoldPackSmall, kGoldPackMedium, kGoldPackLarge});
    section(currencies::kMoney, "money", "Cash",
            {kMoneyExchangeSmall, kMoneyExchangeLarge, kMoneyPackSmall, kMoneyPackMedium, kMoneyPackLarge});
    AddLooks(list.content, scroller);

    // Appended after the sections' reloads, because a section that hides or returns changes the
    // height of the list that this one lays out.
    auto& layout = popup.Add<game::RectTransformReload>();
    layout.items = {list.content.Rect()};
    reloads.listReloads.emplace_back(layout);
    return shop;
}

// The currency panels.

struct PanelPlan {
    std::string name;
    std::string title;
    engine::Color color;
    // Passed on to the panel. Cash and gold use ShowLowestCost, diamonds ShowAll.
    game::ProductListType type;
    /// The cards of the second prison, and of the first.
    Ids later, first;
};

// Builds one panel with the cards of both prisons in a single row, and gives the loader two lists
// that pick from them by level.
game::CurrencyPanel& AddCurrencyPanel(kit::Node canvas, const PanelPlan& plan) {
    const auto fade = panels::FadePanel<game::FadePanel>(canvas, plan.name);
    fade->invokeCriticalPanel = true;
    panels::ShowSound(*fade);
    const auto window = kit::Popup(fade.body, "Window", plan.title, {500, 360}, plan.color);
    // The controller's backdrop dims the screen.
    window.overlay.Object().SetActive(false);

    auto& panel = fade.Add<game::CurrencyPanel>();
    panel.panel = *fade;
    panel.exitButton = window.close;
    panel.productListType = plan.type;
    panel.hidePanelOnPurchase = true;
    panel.fadeAmount = 0.7f;
    panel.toggle = {{window.content.Object()}, {}};

    kit::PlainText(window.body, "Hint", "Get more here, and carry on", kit::kCaption).AcrossTop(24).Tint(kDarkGrey);
    const auto row = kit::Row(window.body, "Cards", kit::kGap).At(align::kBottom);
    // Returns the panel's card for an id and makes it only if there is none yet, so both lists can
    // name the same product. For cash, `first` makes five cards, and the three ids of `later` find
    // theirs among them: five cards, not eight.
    const auto card = [&](const char* id) {
        for (const auto& existing : panel.iapShopProductInitializer.products) {
            if (existing->item->id == id) return existing;
        }
        game::IAPShopProduct& made = shop_cards::GridCard(row, id, "currency_panel");
        // A trade that the player cannot pay leads to the diamonds.
        if (made.item->free)
            made.currencyInsufficientAction = game::CurrencyInsufficientAction::IAPCanvasControllerPanel;
        panel.iapShopProductInitializer.products.emplace_back(made);
        // Spelled out as a Ref because the lambda's return type is deduced, and both returns must
        // agree on it.
        return engine::Ref<game::IAPShopProduct>(made);
    };
    Cards later, first;
    // Runs before `later` so that the cards stand in the order of the fuller list; an id found
    // only in `later` would be added at the end of the row.
    for (const char* id : plan.first) first.push_back(card(id));
    for (const char* id : plan.later) later.push_back(card(id));
    // The first level of the list that is unlocked counts.
    panel.currencyPanelProductLoader.pairs = {{game::SceneType::Dig2, later}, {game::SceneType::Dig, first}};
    return panel;
}

game::CurrencyPanelController& AddCurrencyPanels(kit::Node canvas) {
    using enum game::ProductListType;
    // Made before the panels so that it lies behind them. It starts fully clear and disabled, and
    // the one backdrop serves all three panels, whose own overlays are off.
    const auto backdrop = kit::Dimmer(canvas, "CurrencyBackdrop", 0);
    backdrop->SetEnabled(false);
    auto& controller = backdrop.Add<game::CurrencyPanelController>();
    auto& fade = backdrop.Add<game::ImageFadeEffect>();
    fade.target = backdrop;
    fade.duration = 0.2f;
    controller.fadeEffect = fade;

    // Drawn in this order, so that the diamonds, which the trades of the others lead to, lie on top.
    auto& money = AddCurrencyPanel(
        canvas, {"MoneyPanel",
                 "Need cash?",
                 kGreen,
                 ShowLowestCost,
                 {kMoneyExchangeLarge, kMoneyPackMedium, kMoneyPackLarge},
                 {kMoneyExchangeSmall, kMoneyExchangeLarge, kMoneyPackSmall, kMoneyPackMedium, kMoneyPackLarge}});
    auto& gold = AddCurrencyPanel(canvas, {"GoldPanel",
                                           "Need gold?",
                                           kYellow.Shaded(0.9f),
                                           ShowLowestCost,
                                           {kGoldExchange, kGoldPackMedium, kGoldPackLarge},
                                           {kGoldExchange, kGoldPackSmall, kGoldPackMedium, kGoldPackLarge}});
    // Diamonds are offered alike in both prisons, so one list fills both places and each card is
    // simply found again.
    const Ids diamonds = {kDiamondPackSmall, kDiamondPackMedium, kDiamondPackLarge};
    auto& diamond = AddCurrencyPanel(canvas, {"DiamondPanel", "Need diamonds?", kTeal, ShowAll, diamonds, diamonds});
    // Both panels hold trades that cost diamonds, so both name the diamond panel as the one they
    // depend on.
    money.dependencyPanels = gold.dependencyPanels = {diamond};
    controller.panels = {diamond, gold, money};
    return controller;
}

// Around a purchase.

void AddConfirmPopup(kit::Node canvas) {
    const auto popup = panels::Popup(canvas, "ConfirmPopup", "Trade", {400, 460}, kTeal);
    popup->invokeCriticalPanel = true;
    panels::ShowSound(*popup);
    auto& confirm = popup.Add<game::ProductConfirmController>();
    confirm.panel = *popup;
    // Exactly the size of a grid card, since the trades that are sent here come from the shop's
    // grids.
    confirm.spawnPoint =
        kit::Group(popup.body, "Card").Size(shop_cards::kGridCardSize.x, shop_cards::kGridCardSize.y).At(align::kTop);
    kit::PlainText(popup.body, "Question", "Trade your diamonds for this?").At(align::kBottom, {0, 84});
    confirm.purchaseButton = kit::TextButton(popup.body, "ConfirmTrade", "Trade").At(align::kBottom);
}

// Built last on the canvas, so that its dimmer lies over the shop, the currency panels and the
// confirm popup.
void AddBusyOverlay(kit::Node canvas) {
    const auto busy = panels::FadePanel(canvas, "StoreBusy");
    kit::Dimmer(busy.body, "Dimmer", 0.45f);
    const auto pill = kit::Pill(busy.body, "Waiting").Size(320, 96);
    kit::Text(pill, "Label", "Waiting for the store", kit::kBody).AcrossTop(32, 14);

    auto& dots = busy.Add<game::DotLoadingAnimator>();
    dots.upDistance = 10;
    dots.duration = 0.22f;
    const auto row = kit::Group(pill, "Dots").Size(96, 24).At(align::kBottom, {0, 16});
    for (int i = 0; i < 3; ++i) {
        // Centres the dots at -32, 0 and 32. Each is 18 wide, so together they reach from -41 to
        // 41 and fit the row's 96. The animator gets the outer group, and the disc moves with it.
        const auto dot = kit::Group(row, "Dot").Size(18).At(align::kCenter, {32.0f * static_cast<float>(i - 1), 0});
        kit::Picture(dot, "Disc", shapes::Circle(), kWhite).Stretch();
        dots.dots.emplace_back(dot.Object());
    }

    auto& indicator = busy.Add<game::IAPShopIndicator>();
    indicator.dontDestroy = false;
    indicator.panel = *busy;
    indicator.dotLoadingAnimator = dots;
}

}  // namespace

void AddShop(engine::SceneObject& root) {
    const auto canvas = kit::ScreenCanvas(root.AddChild("ShopCanvas"), sorting::kShop);
    game::IAPShop& shop = AddShopPanel(canvas);
    game::CurrencyPanelController& currencyPanels = AddCurrencyPanels(canvas);
    AddConfirmPopup(canvas);
    AddBusyOverlay(canvas);

    // The controller goes on the root and not on the canvas. It is given only the shop and the
    // currency panels; the confirm popup and the busy overlay have components of their own.
    auto& controller = root.AddComponent<game::IAPCanvasController>();
    controller.shop = shop;
    controller.currencyPanelController = currencyPanels;
}

}  // namespace content::shop_screens
