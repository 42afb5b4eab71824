#include "content/screens/shop_cards.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "content/economy/currencies.h"
#include "content/shop/products.h"
#include "engine/world/template.h"
#include "presentation/costs/currency_ui_container.h"
#include "shop/products/iap_shop_product.h"

namespace content::shop_cards {
namespace {

using namespace currencies;
namespace align = kit::align;

constexpr engine::Color kShortOf = engine::Color::Hex(0xFF9A8F);

/// How a product is shown. The currencies of `gains` and `pay` get a widget each, which the remote amounts fill in.
struct Look {
    std::string_view id;
    std::string_view title;
    /// The picture: this icon, fanned out this many times.
    std::string_view icon;
    int stack = 1;
    std::vector<std::string_view> gains;
    std::string_view pay = {};
    /// A line for the offers, and for products that give no currency.
    std::string_view blurb = {};
};

const std::vector<Look>& Looks() {
    using namespace products;
    static const std::vector<Look> looks = {
        {kMoneyPackSmall, "Bag of cash", "money", 1, {kMoney}},
        {kMoneyPackMedium, "Case of cash", "money", 2, {kMoney}},
        {kMoneyPackLarge, "Vault of cash", "money", 3, {kMoney}},
        {kGoldPackSmall, "Stack of gold", "gold", 1, {kGold}},
        {kGoldPackMedium, "Sack of gold", "gold", 2, {kGold}},
        {kGoldPackLarge, "Chest of gold", "gold", 3, {kGold}},
        {kDiamondPackSmall, "Diamond bag", "diamond", 1, {kDiamond}},
        {kDiamondPackMedium, "Diamond box", "diamond", 2, {kDiamond}},
        {kDiamondPackLarge, "Diamond safe", "diamond", 3, {kDiamond}},
        {kMoneyExchangeSmall, "Cash trade", "money_bag", 1, {kMoney}, kDiamond},
        {kMoneyExchangeLarge, "Big trade", "money_bag", 2, {kMoney}, kDiamond},
        {kGoldExchange, "Gold trade", "gold", 1, {kGold}, kDiamond},
        {kNoAds, "No ads", "no_ads", 1, {}, {}, "Play on without breaks for ads"},
        {kPremiumPack, "Premium pack", "crown", 1, {kGold, kDiamond}, {}, "No ads ever, and riches to start"},
        {kMachinePack, "Machine pack", "wrench", 1, {kMoney, kGold}, {}, "Cash and gold for new machines"},
        {kMachinePackV2,
         "Big machine pack",
         "wrench",
         2,
         {kMoney, kGold},
         {},
         "Plenty for the machines of the new prison"},
        {kCurrencyBundle, "Mixed bundle", "gift", 1, {kMoney, kGold, kDiamond}, {}, "A bit of everything"},
        {kStarterBundle, "Starter bundle", "backpack", 1, {kMoney, kGold, kDiamond}, {}, "Once only: a head start"},
        {kSlapEnergy, "Slap pass", "energy", 1, {}, {}, "An hour of free slap fights"},
        {kSquidPack, "Squid pack", "shirt", 1, {}, {}, "Dress the inmates as squids"},
    };
    return looks;
}

const Look& LookOf(std::string_view id) {
    for (const Look& look : Looks()) {
        if (look.id == id) return look;
    }
    throw std::invalid_argument(fmt::format("The product \"{}\" has no card; give it a look in shop_cards.cpp.", id));
}

/// The product's icon, fanned out as a pile.
void Pile(kit::Node well, const Look& look, float size) {
    const float step = size * 0.32f;
    const float first = -step * static_cast<float>(look.stack - 1) / 2;
    for (int i = 0; i < look.stack; ++i) {
        const float x = first + step * static_cast<float>(i);
        const float y = (i % 2 == 0 ? 0.0f : size * 0.12f) - size * 0.04f * static_cast<float>(look.stack - 1);
        kit::Icon(well, look.icon, size).At(align::kCenter, {x, y});
    }
}

/// An icon and an amount of one currency, which the card fills in.
/// A `textWidth` makes long amounts shrink to fit.
game::CurrencyUIContainer& AmountOf(kit::Node parent, std::string_view currency, float iconSize, float textSize,
                                    float textWidth = 0) {
    const auto row = kit::Row(parent, fmt::format("Gain_{}", currency), kit::kTight);
    auto& widget = row.Add<game::CurrencyUIContainer>();
    widget.currencyCost.currency = currencies::Get(currency);
    widget.icon = kit::Icon(row, currency, iconSize);
    const auto amount = kit::Text(row, "Amount", "0", textSize);
    if (textWidth > 0) amount.Width(textWidth).Align(align::kLeft);
    widget.valueText = amount;
    return widget;
}

/// The buy button: the store's price, or what the product costs in game currency, grey and red while short of it.
kit::Widget<engine::Button, kit::Faced> BuyButton(kit::Node parent, game::IAPShopProduct& card, const Look& look,
                                                  float textSize) {
    const bool isFree = card.item->free;
    const auto button = kit::BlankButton(parent, "Buy", isFree ? palette::kBlue : palette::kGreen);
    card.button = button;
    if (!isFree) {
        card.priceText = kit::Text(button.face, "Price", "", textSize).Stretch();
        return button;
    }

    // A trade's button is switched off only on the copy that its confirmation shows, where the popup's own button
    // trades: there it keeps its colours, or the price would read as out of reach.
    button->greysOut = false;
    const auto row = kit::Row(button.face, "Cost", kit::kTight);
    auto& cost = row.Add<game::CurrencyUIContainer>();
    cost.currencyCost.currency = currencies::Get(look.pay);
    cost.icon = kit::Icon(row, look.pay, textSize * 1.4f);
    cost.valueText = kit::Text(row, "Amount", "0", textSize);
    cost.toggleStarterPack.textColorToggles = {{cost.valueText, palette::kWhite, kShortOf}};
    card.currencyHandler.currencyUIContainer.emplace_back(cost);
    return button;
}

/// Shows while the store deals with this card's product.
void BusyMarker(kit::Node button, game::IAPShopProduct& card) {
    const auto pill = kit::Pill(button, "Busy").Stretch(kit::kTight).Hidden();
    kit::Text(pill, "Dots", "...", kit::kLarge).Stretch();
    card.activityIndicator = pill.Add<game::ActivityIndicator>();
}

game::IAPShopProduct& NewCard(engine::SceneObject& root, const Look& look) {
    auto& card = root.AddComponent<game::IAPShopProduct>();
    card.item = products::Get(look.id);
    // The cards that a panel lists are initialised by the panel.
    card.selfInit = false;
    return card;
}

void BuildGridCard(engine::SceneObject& root, const Look& look) {
    const kit::Node node(root);
    node.Rect().SetSize(kGridCardSize);
    game::IAPShopProduct& card = NewCard(root, look);
    const auto face = kit::Card(node, "Face").Stretch();

    // Titles that sit side by side read best at one size, so none is longer than this line holds.
    kit::PlainText(face, "Title", std::string(look.title), kit::kCaption).AcrossTop(24, kit::kSmall, kit::kTight);
    // Room for two lines of gains, side by side, when there are several.
    const bool isMany = look.gains.size() > 1;
    const auto well = kit::Well(face, "Picture").Size(124, isMany ? 48 : 64).At(align::kTop, {0, -36});
    Pile(well, look, isMany ? 42 : 52);
    card.currencyEarnPoint = well->GetTransform();

    const engine::Vector2 cell = isMany ? engine::Vector2(60, 26) : engine::Vector2(124, 34);
    const auto gains = kit::Grid(face, "Gains", isMany ? 2 : 1, cell).At(align::kTop, {0, isMany ? -88 : -104});
    gains->spacing = {kit::kSmall, 0};
    for (const std::string_view currency : look.gains) {
        auto& widget = isMany ? AmountOf(gains, currency, 20, 17, 36) : AmountOf(gains, currency, 28, kit::kBody);
        card.currencyHandler.currencyUIContainer.emplace_back(widget);
    }
    if (look.gains.empty()) {
        // Kept clear of the buy button: two lines shrink to the room between it and the picture.
        kit::Paragraph(face, "Blurb", std::string(look.blurb), 124, 16)
            .Height(34)
            .At(align::kTop, {0, -106})
            .Tint(palette::kDarkGrey);
    }

    const auto buy = BuyButton(face, card, look, kit::kBody).Size(128, 56).At(align::kBottom, {0, kit::kSmall});
    BusyMarker(buy, card);
}

void BuildOfferCard(engine::SceneObject& root, const Look& look) {
    const kit::Node node(root);
    node.Rect().SetSize(kOfferCardSize);
    game::IAPShopProduct& card = NewCard(root, look);
    card.purchasedActionType = game::OnPurchasedActionType::Destroy;
    const auto face = kit::Card(node, "Face").Stretch();

    const auto well = kit::Well(face, "Picture").Size(120).At(align::kTopLeft, {kit::kGap, -kit::kGap});
    Pile(well, look, 80);
    card.currencyEarnPoint = well->GetTransform();

    constexpr float kTextWidth = 234;
    const auto texts =
        kit::Column(face, "Texts", kit::kTight).Stretch({150, kit::kGap, kit::kGap, 84}).Align(align::kTopLeft);
    kit::PlainText(texts, "Title", std::string(look.title), kit::kLarge).Width(kTextWidth).Align(align::kLeft);
    kit::Paragraph(texts, "Blurb", std::string(look.blurb), kTextWidth, kit::kCaption)
        .Align(align::kLeft)
        .Tint(palette::kDarkGrey);
    // Three amounts share the width.
    const bool isMany = look.gains.size() > 2;
    const auto gains = kit::Row(texts, "Gains", isMany ? kit::kSmall : kit::kGap);
    for (const std::string_view currency : look.gains) {
        auto& widget = isMany ? AmountOf(gains, currency, 28, 18, 38) : AmountOf(gains, currency, 32, kit::kBody);
        card.currencyHandler.currencyUIContainer.emplace_back(widget);
    }

    const auto buy = BuyButton(face, card, look, kit::kLarge).Size(220, 64).At(align::kBottomRight, {-kit::kGap, 14});
    BusyMarker(buy, card);
}

game::IAPShopProduct& Place(kit::Node parent, std::string_view productId, std::string_view kind,
                            void (*build)(engine::SceneObject&, const Look&), std::string locationId) {
    const Look& look = LookOf(productId);
    engine::Template& made = engine::Template::Define(fmt::format("{}_{}", kind, productId),
                                                      [&look, build](engine::SceneObject& root) { build(root, look); });
    engine::SceneObject& object = made.Instantiate(&parent.Object().GetTransform());
    object.SetName(std::string(productId));
    auto& card = *object.GetComponent<game::IAPShopProduct>();
    card.locationId = std::move(locationId);
    return card;
}

}  // namespace

game::IAPShopProduct& GridCard(kit::Node parent, std::string_view productId, std::string locationId) {
    return Place(parent, productId, "ShopCard", BuildGridCard, std::move(locationId));
}

game::IAPShopProduct& OfferCard(kit::Node parent, std::string_view productId, std::string locationId) {
    return Place(parent, productId, "OfferCard", BuildOfferCard, std::move(locationId));
}

std::string_view TitleOf(std::string_view productId) { return LookOf(productId).title; }

}  // namespace content::shop_cards
