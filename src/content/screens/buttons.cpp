/*
 * Assembles the shared buttons by nesting: CostOrAd holds a Cost and a RewardAd, Cost holds a
 * CostRow, and CostRow takes its price template and icons from a layout asset. Each builder adds
 * game components to kit nodes and fills in their references. A feature button takes two steps:
 * FeatureLook builds a cell with a face in it, and ShowWhileAny later hangs the conditions on the
 * cell, for which the button's reference to its face must already be set.
 */
#include "content/screens/buttons.h"

#include "content/channels.h"
#include "content/economy/currencies.h"
#include "content/flags.h"
#include "content/screens/panels.h"
#include "foundation/utilities/internet_connection_checker.h"
#include "presentation/buttons/feature_buttons.h"
#include "presentation/costs/currency_layout_data.h"
#include "presentation/costs/currency_ui_container.h"
#include "presentation/effects/main_fx.h"

namespace content::buttons {
namespace {

using namespace palette;
namespace align = kit::align;

constexpr float kPriceHeight = 36;
constexpr float kCaptionHeight = 22;
/// The "+" that offers more of a missing currency, over the button's top right corner.
constexpr float kPlusFace = 36;
constexpr engine::Vector2 kPlusCenter{-10, -8};
/// Small enough that the columns down both sides hold every feature at 540 x 960, and still easy to hit.
constexpr float kFeatureFace = 54;
constexpr engine::Color kShortOf = engine::Color::Hex(0xFF9A8F);

// The layout asset and the handler of each row both read this list, so a currency that a row may
// show also has an icon. A new priced currency belongs here.
std::vector<engine::Ref<game::Currency>> PricedCurrencies() {
    std::vector<engine::Ref<game::Currency>> priced;
    for (const char* id : {currencies::kMoney, currencies::kGold, currencies::kDiamond, currencies::kKey,
                           currencies::kCapsule, currencies::kRewarded}) {
        priced.emplace_back(currencies::Get(id));
    }
    return priced;
}

// Builds one price from the template: an icon and an amount, in a row that shrinks to fit them, so
// that prices of different lengths can stand side by side.
void BuildPrice(engine::SceneObject& root, bool marksMissing) {
    kit::Node(root).Rect();
    auto& row = root.AddComponent<engine::RowLayout>();
    row.fitWidth = row.fitHeight = true;
    row.spacing = kit::kTight;

    auto& price = root.AddComponent<game::CurrencyUIContainer>();
    price.icon = kit::Icon(root, "money", kPriceHeight);
    price.valueText = kit::Text(root, "Amount", "0", 26);
    // White is the usual colour and the reddish one marks a shortage. Without this toggle the
    // amount has no second colour to change to.
    if (marksMissing) price.toggleStarterPack.textColorToggles = {{price.valueText, kWhite, kShortOf}};
}

// Asset and template are both defined by name, so the two variants need different names: "Price"
// marks what is missing and "Amount" does not.
game::CurrencyLayoutData& PriceLayout(bool marksMissing) {
    const std::string name = marksMissing ? "Price" : "Amount";
    return engine::Assets::Define<game::CurrencyLayoutData>(name, [&](game::CurrencyLayoutData& data) {
        // The inner builder takes the flag by value, so it stays valid even if it runs after this
        // call has returned.
        data.containerTemplate =
            engine::Template::Define(name, [marksMissing](auto& root) { BuildPrice(root, marksMissing); });
        for (const auto& currency : PricedCurrencies()) data.pairs[currency] = {currency->icon};
        data.baseWidth = kit::kSmall;
        data.offset = 112;
    });
}

}  // namespace

kit::Widget<game::CurrencyLayoutHandler> CostRow(kit::Node parent, std::string name, bool marksMissing) {
    const auto root = kit::Group(parent, std::move(name)).At(align::kCenter).Size(176, kPriceHeight);
    const auto row = kit::Row(root, "Prices", kit::kSmall).Size(0, kPriceHeight).Hidden();

    // The handler sits on the outer group and switches the row inside it. On the row itself, it
    // would be inactive whenever the prices are hidden.
    auto& layout = root.Add<game::CurrencyLayoutHandler>();
    layout.currencyLayoutData = PriceLayout(marksMissing);
    layout.sizeRect = layout.parent = row;
    layout.activityObject = row;
    layout.availableCurrencies = PricedCurrencies();
    return layout;
}

kit::Widget<game::MultipleCurrencyButton, kit::Captioned> Cost(kit::Node parent, std::string name,
                                                               const CostOptions& options) {
    // With a caption the button grows from 68 to 80 and the prices start 22 lower; without one
    // they fill the whole face.
    const float captionRoom = options.caption.empty() ? 0 : kCaptionHeight;
    const auto button = kit::BlankButton(parent, std::move(name), options.color);
    if (captionRoom > 0) button.Height(80);
    // Made even when the caption is empty, so that the returned `label` always points at a real
    // text.
    const auto caption = kit::Text(button.face, "Caption", options.caption, kit::kCaption).AcrossTop(kCaptionHeight, 5);

    // The "+" is drawn small on the corner, but takes a whole finger.
    const auto plus = kit::TouchArea(button, "GetMore").Size(kit::kTouchSize, kit::kTouchSize);
    // The area is placed by its top right corner, so half its size is added to bring its middle to
    // kPlusCenter, 10 left of and 8 below the button's corner.
    plus.At(align::kTopRight, {kPlusCenter.x + kit::kTouchSize / 2, kPlusCenter.y + kit::kTouchSize / 2}).Hidden();
    const auto face = kit::Picture(plus, "Face", shapes::Button(kOrange)).Size(kPlusFace, kPlusFace);
    kit::Icon(face, "plus", kPlusFace * 0.68f);
    auto& indicator = button.Add<game::NotEnoughCurrencyIndicator>();
    indicator.button = plus.Add<engine::Button>();

    auto& cost = button.Add<game::MultipleCurrencyButton>();
    cost.button = button;
    cost.currencyLayoutHandler = CostRow(button.face, "Costs").Stretch({0, 0, captionRoom, 0});
    cost.notEnoughCurrencyIndicator = indicator;
    cost.spendCurrencies = options.spendCurrencies;
    cost.openPanel = options.openPanel;
    // The whole pack is assigned here, so the object toggles have to be set after it or they would
    // be overwritten.
    cost.activityPack = panels::ButtonColors(*button, options.color);
    // The first list is empty and the second holds the "+", which goes with the shortage. Without
    // openPanel the pack does not list it, and it was built hidden.
    if (options.openPanel) cost.activityPack.objectToggles = {{{}, {plus.Object()}}};
    return {cost, {caption}};
}

kit::Widget<game::RewardAdButton, kit::Captioned> RewardAd(kit::Node parent, std::string name, std::string caption,
                                                           bool showsProgress) {
    const auto button = kit::BlankButton(parent, std::move(name), kOrange);
    auto& ad = button.Add<game::RewardAdButton>();
    ad.button = button;

    const auto row = kit::Row(button.face, "Row", kit::kSmall).Stretch();
    kit::Icon(row, "ad", 40);
    // The caption takes the width that the icon and the progress text leave over.
    const auto label = kit::Text(row, "Label", std::move(caption), 26).Flex();
    if (showsProgress) {
        auto& progress = button.Add<game::RewardButtonProgressListener>();
        progress.progressText = kit::Text(row, "Progress", "", kit::kBody).Tint(kYellow);
        progress.rewardAdButton = ad;
    }
    return {ad, {label}};
}

// Both buttons stretch over the same 200 x 80 root, so they lie on top of each other and just one
// should be active. The price shows first.
kit::Widget<game::CostButtonHandler> CostOrAd(kit::Node parent, const std::string& name, const std::string& caption) {
    const auto root = kit::Group(parent, name).At(align::kCenter).Size(200, 80);
    auto& handler = root.Add<game::CostButtonHandler>();
    handler.multipleCurrencyButton = Cost(root, name + "Cost", {.caption = caption}).Stretch();
    handler.rewardAdButton = RewardAd(root, name + "Ad", caption).Stretch().Hidden();
    return handler;
}

kit::Widget<engine::UiRect, FeatureParts> FeatureLook(kit::Node parent, std::string name, std::string_view icon,
                                                      std::string caption, engine::Color color) {
    const auto cell = kit::Group(parent, name).At(align::kCenter).Size(80, kFeatureHeight);
    // The 54 high face hangs from the top of the 64 high cell, which leaves 10 below it. The
    // caption reaches 9 below the face, so it stays inside the cell. The pivot is in the middle,
    // so that scaling keeps the face centred.
    const auto button =
        kit::IconButton(cell, name + "Face", icon, color, kFeatureFace).At(align::kTop).Pivot(align::kCenter);
    const auto label = kit::Text(button, "Label", std::move(caption), 16).Width(80).At(align::kBottom, {0, -9});
    const auto badge = kit::Badge(button).Size(26).At(align::kTopRight, {8, 4}).Hidden();
    return {*cell, {*button, button.icon, label, badge}};
}

// The listener and the references go on the cell, while the object that they show or hide is the
// face. A hidden face therefore leaves its listener running to bring it back. `button.button` must
// be set before the call, and one call per button is enough, since each adds new components.
void ShowWhileAny(game::BaseButton& button, std::vector<game::GameStateData> conditions) {
    engine::SceneObject& cell = button.GetObject();
    button.refs = cell.AddComponent<game::BaseButtonRefs>();
    button.refs->reference = button.button->GetObject();
    button.refs->gameStateListener = flags::AddListener(cell, {}, std::move(conditions));
    cell.AddComponent<game::BaseButtonContainer>().iapShopButtons = {button};
}

void Contact(kit::Node parent) {
    const auto button = kit::IconButton(parent, "ContactButton", "mail", palette::kBlue, 56);
    auto& punch = button.Add<game::PunchFx>();
    // Just the icon jumps on a tap; the round face stays still.
    punch.target = button.icon->GetTransform();
    punch.punchValue = 0.3f;

    auto& contact = button.Add<game::ContactUsButton>();
    contact.id = "contact";
    contact.button = button;
    contact.clickFx = punch;
    contact.newSpriteHandler = {shapes::RoundButton(palette::kBlue), button, {}};

    // No mail leaves without a connection.
    button.Add<engine::CanvasGroup>();
    auto& connection = button.Add<game::InternetConnectionChecker>();
    connection.onConnected = Channel("Connected");
    connection.onDisconnected = Channel("Disconnected");
}

}  // namespace content::buttons
