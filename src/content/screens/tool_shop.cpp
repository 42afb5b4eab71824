/*
 * Builds the tool shop's window, the popup that trades one paid tool for a better one, and the
 * button that opens the shop. AddToolShop fills a snapping list with a card for each tool and puts
 * one action area below it, whose look depends on the state of the tool. AddCard makes what all
 * cards have in common; the currency cards add stars and a chain of dependencies, and the paid
 * cards add a store product and rules for when they are on sale. AddToolExchange needs the
 * finished shop, because it links its own card to the exchangeable one and hides the shop's
 * window.
 */
#include "content/screens/tool_shop.h"

#include <fmt/format.h>

#include "content/art/sketch.h"
#include "content/channels.h"
#include "content/characters/mine_tools.h"
#include "content/economy/currencies.h"
#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "content/screens/bars.h"
#include "content/screens/buttons.h"
#include "content/screens/panels.h"
#include "content/shop/mine_tool_products.h"
#include "content/shop/products.h"
#include "foundation/bars/fill_bar_controller.h"
#include "idle/economy/mine_tool_item.h"
#include "idle/upgrades/upgrade_controller.h"
#include "presentation/buttons/tool_button.h"
#include "presentation/costs/currency_layout_data.h"
#include "presentation/costs/currency_ui_container.h"
#include "presentation/currency/currency_bar.h"
#include "presentation/effects/ui_effects.h"
#include "shop/products/iap_shop_product.h"
#include "shop/tools/iap_mine_tool_panel.h"
#include "shop/tools/iap_tool_conditions.h"
#include "shop/tools/mine_scroll_snapper_panel.h"
#include "shop/tools/mine_tool_currency_button.h"
#include "shop/tools/mine_tool_upgrade_panel_controller.h"
#include "shop/tools/tool_exchange_controller.h"
#include "shop/tools/tool_select_helper.h"

namespace content {
namespace {

using namespace palette;
namespace align = kit::align;
using game::SceneType;
using game::UpgradeActionState;
using S = Sketch;

constexpr engine::Vector2 kWindow{500, 790};
/// Up from the middle, clear of the banner ad.
constexpr float kWindowLift = 36;
constexpr engine::Vector2 kCard{300, 410};
/// From the middle of one card to the next. The neighbours peek in at the sides.
constexpr float kPageSpacing = 330;
constexpr float kListHeight = 420;
constexpr float kStarSize = 24;
constexpr float kPictureSize = 140;

/// The tools bought with game currency, in the order in which they unlock: each needs the one before at its top level.
struct CurrencyTool {
    const char* id;
    const char* kind;
    /// The levels that must be open for it to be sold.
    std::vector<SceneType> unlocked;
};

// The order of the rows matters: AddToolShop makes each tool depend on the row above it. The first
// row has no such condition, and the last one also needs a level to be open.
const CurrencyTool kCurrencyTools[] = {
    {mine_tools::kStarter, "Your first pickaxe", {}},
    {"tool_steel_pickaxe", "A pick and a blade", {}},
    {"tool_twin_pickaxes", "One for each hand", {}},
    {"tool_drill", "Bores through rock", {}},
    {"tool_power_drill", "Battery powered", {SceneType::Dig2}},
};

// Stars.

S::Shape StarShape(float outer) {
    // Ten corners, 36 degrees apart, start straight up and alternate between the outer radius and
    // 0.45 of it: for 14, that is 14 and 6.3. The upper point reaches 14 but the lower ones only
    // about -11.3, so the star moves down by 1 to look centred.
    std::vector<engine::Vector2> corners;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 ? outer * 0.45f : outer;
        const float angle = engine::kPi / 2 + engine::kPi * i / 5;
        corners.push_back({radius * std::cos(angle), radius * std::sin(angle) - 1});
    }
    return S::Polygon(corners, 1.5f);
}

engine::SpritePtr StarSprite(std::string name, engine::Color top, engine::Color bottom) {
    return Sketch::MakeSprite(std::move(name), {32, 32}, [top, bottom](Sketch& sketch) {
        sketch.Shade(StarShape(14), top, bottom);
        sketch.Outline(kInk, 1.5f, 1);
    });
}

struct StarLooks {
    engine::SpritePtr owned, notOwned, fill;
};

const StarLooks& Stars() {
    // A local static is built on the first call, so the sprites are drawn once and shared by the
    // cards' rows and the star template.
    static const StarLooks looks{StarSprite("ToolStarOwned", kCream.Shaded(0.8f), kWood.Shaded(0.8f)),
                                 StarSprite("ToolStarNotOwned", kLightGrey, kGrey),
                                 StarSprite("ToolStarFilled", kYellow, kGold)};
    return looks;
}

/// One star: a slot that the game gives a background, and a gold star that fills it. As a cost widget it also has
/// an amount, which stays empty and takes no room.
void BuildStar(engine::SceneObject& root) {
    kit::Node(root).Rect().SetSize({kStarSize, kStarSize});
    auto& star = root.AddComponent<game::CurrencyUIContainer>();
    // The container's icon and amount are given real widgets, though both stay hidden: a star
    // shows only its slot and its fill.
    star.icon = kit::Picture(root, "Icon", nullptr).Size(1).Hidden();
    star.valueText = kit::PlainText(root, "Amount", "").Size(0, 0).Hidden();

    auto& bar = root.AddComponent<game::FillBarController>();
    bar.background = kit::Picture(root, "Slot", Stars().notOwned).Stretch();
    bar.fillImage = kit::Picture(root, "Fill", Stars().fill).Stretch();
    bar.fillImage->fill = engine::Fill::Vertical;
    // The star starts empty and fills upwards or downwards as a bar does, by its fill amount.
    bar.fillImage->SetFillAmount(0);
}

game::CurrencyLayoutData& StarLayout() {
    return engine::Assets::Define<game::CurrencyLayoutData>("ToolStars", [](game::CurrencyLayoutData& data) {
        data.containerTemplate = engine::Template::Define("ToolStar", BuildStar);
        // The money entry is what turns a cost into stars: its picture is the gold star. StarRow
        // allows the same currency and no other, so the two must change together.
        data.pairs[currencies::Get(currencies::kMoney)] = {Stars().fill};
        data.baseWidth = 0;
        // The step from one star to the next is 24 + 2 = 26, which agrees with the gap of 2 in
        // StarRow.
        data.offset = kStarSize + 2;
    });
}

kit::Widget<game::CurrencyLayoutHandler> StarRow(kit::Node parent) {
    const auto root = kit::Group(parent, "Stars").At(align::kBottom, {0, 54}).Size(kCard.x - 2 * kit::kGap, kStarSize);
    const auto row = kit::Row(root, "Row", 2).At(align::kCenter).Size(0, kStarSize);
    auto& layout = root.Add<game::CurrencyLayoutHandler>();
    layout.currencyLayoutData = StarLayout();
    // The row is both the parent of the stars and the rectangle that is resized. It starts with no
    // width and is centred, so the stars spread evenly about the middle of the card.
    layout.sizeRect = layout.parent = row;
    layout.activityObject = row;
    layout.availableCurrencies = {currencies::Get(currencies::kMoney)};
    return layout;
}

// Cards.

template <class Panel>
struct CardParts {
    Panel& panel;
    kit::Widget<engine::Image> card;
    kit::Widget<engine::Image> picture;
};

/// A card with its tool's name, picture, damage and whether it is in the player's hands. The card is its own page.
template <class Panel>
CardParts<Panel> AddCard(kit::Node list, std::string_view id, std::string kind) {
    // The one id finds the upgrade's title, its controller, the tool item and the picture, so it
    // has to be known to both the upgrades and the mine tools.
    const upgrades::Upgrade& upgrade = upgrades::Get(id);
    const auto card = kit::Card(list, fmt::format("ToolCard_{}", id)).Size(kCard.x, kCard.y);
    auto& page = card.Add<game::MineScrollSnapperPanel>();
    page.rectTransform = card;

    auto& controller = upgrades::AddController(card.Object(), id);
    auto& panel = card.Add<Panel>();
    // Page and panel refer to each other: the list works with pages and the shop with panels, and
    // both sit on the card's own object.
    page.mineToolPanel = panel;
    panel.panel = page;
    panel.upgradeController = controller;
    panel.mineToolItem = mine_tools::Get(id);

    panel.titleText = kit::PlainText(card, "Title", upgrade.title, kit::kLarge).At(align::kTop, {0, -16});
    kit::PlainText(card, "Kind", std::move(kind), kit::kCaption).At(align::kTop, {0, -50}).Tint(kDarkGrey);
    const auto well = kit::Well(card, "Well").Size(160).At(align::kTop, {0, -76});
    const auto picture = kit::Picture(well, "Picture", mine_tools::Picture(id)).Size(kPictureSize);

    const auto equipped =
        kit::Picture(well, "Equipped", shapes::Pill(), kGreen).Size(150, 34).At(align::kBottom, {0, -12});
    kit::Text(equipped, "Label", "<icon=check> Equipped", kit::kCaption).Stretch();
    equipped.Hidden();
    // In these toggles the first list is shown while the state holds and the second while it does
    // not. Here nothing takes the badge's place when the tool is not in hand.
    panel.selectedActivity.objectToggles = {{{equipped.Object()}, {}}};

    kit::PlainText(card, "DamageCaption", "Damage", kit::kCaption).At(align::kTop, {0, -250}).Tint(kDarkGrey);
    panel.valueText = kit::PlainText(card, "Damage", "", kit::kLarge).At(align::kTop, {0, -272}).Tint(kLeaf);

    return {panel, card, picture};
}

game::MineToolPanel& AddCurrencyCard(kit::Node list, const CurrencyTool& tool,
                                     engine::Ref<game::MineToolPanel> previous) {
    const auto parts = AddCard<game::MineToolPanel>(list, tool.id, tool.kind);
    game::MineToolPanel& panel = parts.panel;
    // The starter tool comes with no previous card, so its list of dependencies stays empty. For
    // the others, the card before must be at its top level.
    if (previous) panel.maxDependencyTools = {previous};
    auto& rule = parts.card.Add<game::MineToolDependencyHandler>();
    rule.stateContainer.unlocked = tool.unlocked;
    panel.dependencyHandler = rule;

    panel.starHandler = StarRow(parts.card);
    panel.starIconEnabled = Stars().owned;
    panel.starIconDisabled = Stars().notOwned;
    panel.badgeText =
        kit::PlainText(parts.card, "Level", "", kit::kCaption).At(align::kBottom, {0, 20}).Tint(kDarkGrey);
    const auto notOwned =
        kit::PlainText(parts.card, "NotOwned", "Not yours yet", kit::kCaption).At(align::kBottom, {0, 20}).Tint(kGrey);
    // The level and the "Not yours yet" line occupy the same spot at the foot of the card, so
    // exactly one of them may show at a time.
    panel.showActivity.objectToggles = {{{panel.badgeText->GetObject()}, {notOwned.Object()}}};
    return panel;
}

/// The store's buy button of a paid tool's card, with the product that equips the tool once it is granted.
game::IAPShopProduct& AddStoreProduct(kit::Node owner, kit::Node buttonParent, game::IAPProductItem& item,
                                      std::string_view toolId, std::string buttonName) {
    // The product sits on the owner, while its button may be elsewhere: a paid card uses its own
    // footer, and the trade popup uses the popup's body.
    auto& product = owner.Add<game::IAPShopProduct>();
    product.item = item;
    product.locationId = "tool_shop";
    product.selfInit = true;
    product.purchasedActionType = game::OnPurchasedActionType::ButtonDisable;
    const auto buy = kit::TextButton(buttonParent, std::move(buttonName), "").Size(190, 60);
    product.button = buy;
    // The button is made with an empty label, which the product then uses for its price.
    product.priceText = buy.label;
    product.currencyEarnPoint = buy->GetTransform();

    auto& select = owner.Add<game::ToolSelectHelper>();
    // The tool's id is passed apart from the product, because two products can give the same tool:
    // the crystal drill is sold at its full price and as a trade.
    select.idHolder = Id(toolId);
    auto& equip = owner.Add<game::IAPToolHelper>();
    equip.product = product;
    equip.toolSelectHelper = select;
    return product;
}

struct PaidCard {
    game::IAPMineToolPanel& panel;
    game::IAPMineToolDependencyHandler& rule;
};

PaidCard AddPaidCard(kit::Node list, std::string_view toolId, std::string kind, game::IAPProductItem& item) {
    const auto parts = AddCard<game::IAPMineToolPanel>(list, toolId, std::move(kind));
    game::IAPMineToolPanel& panel = parts.panel;
    panel.item = item;
    // A paid tool that is owned reports IAPMax in place of Max, and so the action area gets a look
    // of its own for it, with the exchange button.
    panel.maxState = UpgradeActionState::IAPMax;
    // The exchange popup takes the damage and the picture for its sides from these, so they point
    // at the widgets that the card already shows.
    panel.toolExchangeInfo.damageTextFake = panel.valueText;
    panel.toolExchangeInfo.image = parts.picture;

    const auto footer = kit::Group(parts.card, "Footer").AcrossBottom(66, 14);
    auto& product = AddStoreProduct(parts.card, footer, item, toolId, fmt::format("Buy_{}", toolId));
    // The card shows the tool as owned as soon as the store grants it.
    product.onPurchased.AddAuthored(&panel, &game::MineToolPanel::Reload);
    const auto owned = kit::PlainText(footer, "Owned", "<icon=check> Yours", kit::kBody).Tint(kLeaf).Hidden();
    // The footer holds either the buy button or the "Yours" line, depending on whether the tool is
    // owned.
    panel.showActivity.objectToggles = {{{owned.Object()}, {product.button->GetObject()}}};

    auto& rule = parts.card.Add<game::IAPMineToolDependencyHandler>();
    panel.dependencyHandler = rule;
    return {panel, rule};
}

game::IAPToolBaseCondition& AddCondition(kit::Node card, game::IAPMineToolDependencyHandler& rule,
                                         game::MineToolProductBehaviourType type, SceneType targetScene) {
    auto& condition = card.Add<game::IAPToolBaseCondition>();
    condition.type = type;
    condition.targetScene = targetScene;
    // Adding the component to the card is not enough: the rule looks only at the conditions in its
    // list. The condition is returned so that the caller can set its remaining fields.
    rule.activityHandler.conditions.emplace_back(condition);
    return condition;
}

// The action area.

struct StateLook {
    UpgradeActionState state;
    std::vector<engine::Ref<engine::SceneObject>> objects;
};

kit::Widget<engine::Label> Caption(kit::Node area, std::string name, std::string text) {
    return kit::PlainText(area, std::move(name), std::move(text), kit::kBody).At(align::kTop, {0, -8}).Hidden();
}

game::MineToolCurrencyButton& AddActionArea(kit::Node body) {
    const auto area = kit::Group(body, "Actions").AcrossBottom(190);
    auto& actions = area.Add<game::MineToolCurrencyButton>();

    const auto buttons = kit::Row(area, "Buttons", kit::kGap).At(align::kBottom, {0, 20});
    const auto cost =
        buttons::Cost(buttons, "ToolCost", {.caption = "Upgrade", .spendCurrencies = false}).Size(210, 80).Hidden();
    actions.multipleCurrencyButton = cost;
    // This caption goes beside the button's own label, under the same parent. One cost button thus
    // serves two states: Buy shows this caption and Upgrade shows the label.
    const auto buyCaption =
        kit::Text(*cost.label->GetObject().Parent(), "BuyCaption", "Buy", kit::kCaption).AcrossTop(22, 5).Hidden();

    // The group is what a state shows or hides. Inside it, the selection decides between the
    // button and the "In hand" line, so the two switches do not get in each other's way.
    const auto equip = kit::Group(buttons, "Equip").Size(180, 68).Hidden();
    actions.selectButton = kit::TextButton(equip, "EquipTool", "Equip", kBlue).Stretch();
    const auto equipped = kit::Text(equip, "EquippedTool", "<icon=check> In hand", kit::kBody).Tint(kLeaf).Hidden();
    actions.selectedActivity.objectToggles = {{{equipped.Object()}, {actions.selectButton->GetObject()}}};

    const auto exchange = kit::TextButton(buttons, "ExchangeTool", "Upgrade", kPurple).Size(180, 68).Hidden();
    actions.upgradeButton = exchange;

    const auto buyHint = Caption(area, "BuyHint", "Buy it to dig harder");
    const auto upgradeHint = Caption(area, "UpgradeHint", "Each level adds damage");
    const auto maxHint = Caption(area, "MaxHint", "<icon=star> Top level");
    const auto lockedHint =
        kit::Paragraph(area, "LockedHint", "<icon=lock> Max out the tool before this one to unlock it", 400)
            .At(align::kCenter, {0, 10})
            .Hidden();
    const auto storeHint = Caption(area, "StoreHint", "Sold in the store for");
    actions.priceText = kit::Text(area, "StorePrice", "", kit::kTitle).At(align::kCenter, {0, 4}).Hidden();
    const auto ownedHint = Caption(area, "OwnedHint", "Yours for good");

    // Each row lists just what its state shows. Objects may appear in several rows, as the equip
    // group does in Upgrade, Max and IAPMax.
    const std::vector<StateLook> looks = {
        {UpgradeActionState::Buy, {cost.Object(), buyCaption.Object(), buyHint.Object()}},
        {UpgradeActionState::Upgrade, {cost.Object(), cost.label.Object(), equip.Object(), upgradeHint.Object()}},
        {UpgradeActionState::Max, {equip.Object(), maxHint.Object()}},
        {UpgradeActionState::Locked, {lockedHint.Object()}},
        {UpgradeActionState::IAPBuy, {storeHint.Object(), actions.priceText->GetObject()}},
        {UpgradeActionState::IAPMax, {equip.Object(), exchange.Object(), ownedHint.Object()}},
    };
    for (const StateLook& look : looks) {
        actions.pairs.push_back({look.state, {look.objects, {}}});
        // Whatever any state shows also goes into the default toggle's list of things to switch
        // off. Without it, the cost button of the Upgrade state would stay up once the tool
        // reached Max. An object in several rows is listed more than once, which does no harm, as
        // it is merely switched off again.
        for (const auto& object : look.objects) actions.defaultToggle.disabled.push_back(object);
    }
    return actions;
}

game::ScrollSnapper& AddList(kit::Node body, kit::Node& content) {
    const auto view = kit::ScrollRow(body, "ToolList").AcrossTop(kListHeight, 52);
    // Bounds and inertia would move the cards on their own and work against the snapper, which
    // decides where they come to rest.
    view->bounded = view->inertia = false;
    // The snapper places the cards, and the view only drags them.
    view.content->SetEnabled(false);
    // The caller's node is replaced by the view's content, so that the cards are added to the part
    // that scrolls.
    content = view.content;

    auto& snapper = view.Add<game::ScrollSnapper>();
    snapper.container = snapper.mid = view;
    snapper.size = kPageSpacing;
    snapper.unselectedScale = 0.85f;
    snapper.selectedDistanceAdd = 200;
    // The arrows have the list's own area but are not inside it, so they stay put while the cards
    // move. They are made after the list in order to lie on top of it.
    const auto arrows = kit::Group(body, "Arrows").AcrossTop(kListHeight, 52);
    snapper.leftButtons = {kit::IconButton(arrows, "ToolsLeft", "left", kBlue, 56).At(align::kLeft, {-4, 40})};
    snapper.rightButtons = {kit::IconButton(arrows, "ToolsRight", "right", kBlue, 56).At(align::kRight, {4, 40})};
    return snapper;
}

}  // namespace

ToolShop AddToolShop(kit::Node canvas) {
    const auto shop = panels::FadePanel<game::MineToolUpgradePanelController>(canvas, "ToolShop");
    shop->invokeCriticalPanel = true;
    panels::ShowSound(*shop);
    const auto window = kit::Popup(shop.body, "Window", "Tools", kWindow, kOrange);
    window.content.At(align::kCenter, {0, kWindowLift});
    shop->closeButton = window.close;
    // This group is returned with the controller, so that the exchange popup can fade the window
    // without closing the shop.
    auto& windowGroup = window.content.Add<engine::CanvasGroup>();

    const auto wallet = kit::Row(window.body, "Wallet", kit::kSmall).At(align::kTop);
    bars::Currency(wallet, "ToolMoney", currencies::kMoney);
    bars::Currency(wallet, "ToolGold", currencies::kGold);
    bars::Currency(wallet, "ToolDiamonds", currencies::kDiamond);

    // The window's body is only a starting value, since a node has to refer to something; AddList
    // overwrites it before any card is added.
    kit::Node list = window.body;
    shop->scrollSnapper = AddList(window.body, list);

    engine::Ref<game::MineToolPanel> previous;
    for (const CurrencyTool& tool : kCurrencyTools) {
        // Each card is remembered for the next one, which forms the chain. The panels are also
        // stored in the order of the cards in the list, and new tools should keep to that.
        previous = AddCurrencyCard(list, tool, previous);
        shop->toolPanels.push_back(previous);
    }

    using Type = game::MineToolProductBehaviourType;
    const PaidCard pickaxe =
        AddPaidCard(list, mine_tools::kCrystalPickaxe, "Crystal points", products::Get(products::kCrystalPickaxe));
    // Sold in the first prison, and kept until the crystal drill takes its place.
    auto& pickaxeRule = AddCondition(pickaxe.panel, pickaxe.rule, Type::LevelDependency, SceneType::Dig2);
    pickaxeRule.productItem = pickaxe.panel.item;
    // The condition for the drill's purchase is added to the pickaxe's card and handed to its
    // rule, which is how owning the drill can end the pickaxe's time in the shop.
    auto& successor = kit::Node(pickaxe.panel).Add<game::ProductsPurchasedCondition>();
    successor.items = {products::Get(products::kCrystalDrill)};
    pickaxeRule.dependencyProducts = successor;

    const PaidCard drill =
        AddPaidCard(list, mine_tools::kCrystalDrill, "Crystal bit", products::Get(products::kCrystalDrill));
    AddCondition(drill.panel, drill.rule, Type::LevelDependency, SceneType::Dig2).showOnLevelOnly = true;
    pickaxe.panel.toolExchangeInfo.exchangeable = true;
    // This names the full-price side of the trade. The reduced side, upgradedPanel, remains unset
    // until AddToolExchange runs.
    pickaxe.panel.toolExchangeInfo.expensivePanel = drill.panel;
    for (auto* card : {&pickaxe.panel, &drill.panel}) shop->toolPanels.emplace_back(*card);

    shop->upgradeButton = AddActionArea(window.body);
    return {*shop, windowGroup};
}

game::ToolExchangeController& AddToolExchange(kit::Node canvas, const ToolShop& shop) {
    const auto root = kit::Group(canvas, "ToolExchange");
    auto& exchange = root.Add<game::ToolExchangeController>();
    const auto popup = panels::Popup(root, "ExchangePopup", "Trade up", {460, 620}, kPurple);
    panels::ShowSound(*popup);
    exchange.panel = *popup;
    exchange.exitButtons = {popup.close};

    kit::Paragraph(popup.body, "Hint", "Trade your crystal pickaxe for the crystal drill", 400).At(align::kTop);
    const auto sides = kit::Row(popup.body, "Sides", kit::kGap).At(align::kTop, {0, -74});
    // Makes one side of the trade, with its picture and damage left blank for the exchange
    // controller to fill, and returns the container so that both sides can be wired.
    const auto side = [&](std::string name, std::string caption) {
        const auto well = kit::Well(sides, std::move(name)).Size(160, 230);
        auto& container = well.Add<game::ToolExchangeContainer>();
        kit::PlainText(well, "Caption", std::move(caption), kit::kCaption).At(align::kTop, {0, -10}).Tint(kDarkGrey);
        container.image =
            kit::Picture(kit::Group(well, "Frame").Size(120).At(align::kTop, {0, -40}), "Picture", nullptr).Size(120);
        kit::PlainText(well, "DamageCaption", "Damage", kit::kCaption).At(align::kBottom, {0, 48}).Tint(kDarkGrey);
        container.damageText = kit::PlainText(well, "Damage", "", kit::kLarge).At(align::kBottom, {0, 14}).Tint(kLeaf);
        return kit::Widget<game::ToolExchangeContainer>(container);
    };
    exchange.baseContainer = side("Yours", "Yours now");
    kit::Icon(sides, "right", 48);
    const auto upgraded = side("Upgraded", "Trade up to");
    exchange.upgradedContainer = upgraded;

    const auto prices = kit::Row(popup.body, "Prices", kit::kWide).At(align::kBottom, {0, 92});
    const auto full = kit::Group(prices, "Full").Size(120, 40);
    exchange.expensiveText = kit::Text(full, "FullPrice", "", kit::kLarge).Stretch().Tint(kLightGrey);
    // A thin red bar, tilted by 10 degrees, strikes out the full price next to the price of the
    // trade.
    const auto struck = kit::Picture(full, "Struck", nullptr, kRed).Size(110, 4).At(align::kCenter);
    struck.Object().GetTransform().SetLocalEulerAngles({0, 0, 10});
    exchange.cheapText = kit::Text(prices, "TradePrice", "", kit::kTitle).Tint(kYellow);

    // The upgraded tool's own card, which the popup alone shows: its store button pays for the trade.
    auto& card = upgraded.Add<game::IAPMineToolPanel>();
    auto& controller = upgrades::AddController(upgraded.Object(), mine_tools::kCrystalDrill);
    card.upgradeController = controller;
    card.mineToolItem = mine_tools::Get(mine_tools::kCrystalDrill);
    // The tool is the same as on the drill's card in the shop, but the product is the trade. This
    // card is not added to the shop's panels, so it never shows up in the list.
    card.item = products::Get(products::kCrystalDrillTrade);
    card.maxState = UpgradeActionState::IAPMax;
    // The card has no widgets of its own and writes to those of the "Upgraded" side, so the
    // container must be wired before this point.
    card.valueText = exchange.upgradedContainer->damageText;
    card.toolExchangeInfo.damageTextFake = card.valueText;
    card.toolExchangeInfo.image = exchange.upgradedContainer->image;
    // The popup copies a card's picture onto its side; this card's picture is that side's own.
    card.toolExchangeInfo.image->SetSprite(mine_tools::Picture(mine_tools::kCrystalDrill));
    auto& product = AddStoreProduct(upgraded, popup.body, *card.item, mine_tools::kCrystalDrill, "BuyTrade");
    kit::Widget<engine::Button>(*product.button).At(align::kBottom, {0, 8});
    for (const auto& each : shop.controller.toolPanels) {
        // The cards for game currency are plain MineToolPanels, for which the cast gives null, and
        // the loop passes over them. Both paid cards are left.
        auto* paid = dynamic_cast<game::IAPMineToolPanel*>(&*each);
        if (!paid) continue;
        // AddToolShop marks the pickaxe alone as exchangeable, so the drill's card gets no trade,
        // but it still reloads after one.
        if (paid->toolExchangeInfo.exchangeable) paid->toolExchangeInfo.upgradedPanel = card;
        // The traded tool goes from the list, and the drill shows as owned.
        product.onPurchased.AddAuthored(paid, &game::MineToolPanel::Reload);
    }

    // The shop's window stays out of sight behind the popup.
    auto& behind = root.Add<game::CanvasGroupEffect>();
    behind.canvasGroup = shop.window;
    behind.animated = true;
    behind.duration = 0.2f;
    exchange.canvasGroupEffect = behind;
    return exchange;
}

game::ToolButton& AddToolButton(kit::Node column, kit::Node canvas, game::MineToolUpgradePanelController& shop) {
    const auto look = buttons::FeatureLook(column, "ToolButton", "pickaxe", "Tools", kOrange);
    auto& button = look.Add<game::ToolButton>();
    button.button = look.button;
    button.mineToolUpgradePanelController = shop;
    button.clickEvent = Channel("tool_shop_opened");
    // The button follows the flag that is held once the digging tutorial is done.
    button.activityListener = flags::AddListener(look.Object(), {flags::Held("dig_tutorial_done")});
    // In the badge's corner: at the foot it would hide the label's end.
    const auto lock = kit::Icon(look.button, "lock", 30).At(align::kTopRight, {8, 4});
    // The first list is empty because nothing extra appears on an open shop; the lock shows for as
    // long as the flag is not held.
    button.toggle.objectToggles = {{{}, {lock.Object()}}};
    button.panelHandler = *panels::Hint(canvas, "ToolHint", "The tool shop opens after your first day", {420, 48});
    return button;
}

}  // namespace content
