/*
 * Builds the skin shop: a popup with a live picture of the player above a scrolling grid of skin
 * cards. The picture is a texture that a camera on a separate stage draws into and that the popup
 * shows as a sprite, so the texture has to be made before either. Each card is a SkinProduct with
 * its possible buttons, frames and labels built in advance and hidden, and a table says which of
 * them belong to which state. The controller ties the popup, the stage and the cards together and
 * is returned to the caller.
 */
#include "content/screens/skin_shop.h"

#include <fmt/format.h>

#include "content/art/character/character_rig.h"
#include "content/art/mesh_builder.h"
#include "content/characters/skins.h"
#include "content/economy/currencies.h"
#include "content/layers.h"
#include "content/screens/panels.h"
#include "content/shop/products.h"
#include "content/templates/effects.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/costs/currency_ui_container.h"
#include "presentation/scene/turntable.h"
#include "shop/skins/skin_change_ui_controller.h"
#include "shop/skins/skin_display_controller.h"
#include "shop/skins/skin_product.h"

namespace content {
namespace {

using namespace palette;
namespace align = kit::align;
namespace State = game::SkinCardState;
using engine::SceneObject;

// What the grid needs to know of a skin. `currency` decides how its buy button is built: null
// gives a text for the store's price, anything else an icon and an amount.
struct SkinCard {
    const char* skin;
    const char* name;
    /// An emoji, or an icon drawn for it where no emoji looks like the model.
    const char* portrait;
    /// The game currency of its remote price; none for a skin that the store sells or that is free.
    const char* currency = nullptr;
};

// The order here is the order in the grid. Seven cards in three columns make rows of three, three
// and one.
constexpr SkinCard kCards[] = {
    {skins::kAndy, "Andy", "😁"},
    {skins::kMagician, "Magician", "🎩"},
    {skins::kCowboy, "Cowboy", "cowboy"},
    {skins::kBoss, "Boss", "🕶"},
    {skins::kPirate, "Pirate", "🦜", currencies::kDiamond},
    {skins::kKing, "King", "👑"},
    {skins::kMiner, "Miner", "⛑", currencies::kGold},
};

/// Clear of the currencies above it and the banner below it.
constexpr engine::Vector2 kPopupSize{500, 792};
constexpr float kPreviewHeight = 272;
// At a detail of 1.5 this gives a texture of 336 by 408 pixels. The preview well is as high as the
// picture, so both follow kPreviewHeight.
constexpr engine::Vector2 kPictureSize{224, kPreviewHeight};
/// The picture's pixels for each unit of the screen.
constexpr float kPictureDetail = 1.5f;
constexpr float kDescriptionHeight = 44;
constexpr int kColumns = 3;
constexpr engine::Vector2 kCardSize{140, 170};
constexpr engine::Vector2 kCardButton{120, kit::kTouchSize};
// How far the card's back is set in from its edge. On a card of 140 by 170 the back covers 128 by
// 158, and the 6 left on each side show the coloured frame behind it.
constexpr float kFrame = 6;
constexpr engine::Color kShortOf = engine::Color::Hex(0xFF9A8F);

/// Far below every level, where no other camera looks.
constexpr engine::Vector3 kStagePlace{0, -500, 0};
// In front of the model and a little above its feet. The camera is turned by 180 degrees to look
// back at the turntable in the middle of the stage.
constexpr engine::Vector3 kEye{0, 1.05f, 4.6f};
constexpr float kEyePitch = 4;
constexpr float kFieldOfView = 30;
// In degrees per second, so a full turn takes 12 seconds.
constexpr float kTurnSpeed = 30;

// The preview.

engine::MeshPtr PedestalMesh() {
    MeshBuilder pedestal;
    pedestal.Cylinder(0.62f, 0.14f, kWallTrim, 16).At(0, -0.14f, 0);
    // Raised by 0.005 so that it does not share a plane with the top of the cylinder and flicker.
    pedestal.Disc(0.5f, kTile, 16).Turn(-90).At(0, 0.005f, 0);
    return pedestal.Build("Pedestal");
}

void PutOnPreviewLayer(SceneObject& stage) {
    // The stage is already inactive when this runs, so inactive parts must be included; otherwise
    // they would keep their layer and the preview camera would leave them out.
    for (const auto& part : stage.GetComponentsInChildren<engine::Transform>(engine::Inactive::Include))
        part->GetObject().SetLayer(layers::kPreview);
}

/// The player on a pedestal that turns, and a camera that draws only them into the picture.
SceneObject& AddStage(SceneObject& root, const engine::TexturePtr& picture) {
    SceneObject& stage = root.AddChild("SkinPreviewStage", kStagePlace);
    // Switched off before anything is added, so that the turntable and the camera have no work
    // until the controller, which gets the stage as an activity object, shows it.
    stage.SetActive(false);

    SceneObject& turntable = stage.AddChild("Turntable");
    turntable.AddComponent<game::Turntable>().degreesPerSecond = kTurnSpeed;
    // Static, so the mesh is built once and shared should another stage be made.
    static const engine::MeshPtr pedestal = PedestalMesh();
    turntable.AddChild("Pedestal").AddComponent<engine::MeshRenderer>().mesh = pedestal;

    SceneObject& model = turntable.AddChild("PreviewModel");
    const CharacterRig rig = AddCharacter(model, PlayerLook());
    // Needs the finished rig. The handler it returns is then wired to the display, which also gets
    // the rig's animator.
    game::SkinActivityHandler& looks = skins::AddPlayerLooks(rig);
    rig.animator->SetController(skins::ShowController());
    auto& display = model.AddComponent<game::SkinDisplayController>();
    skins::Wire(display, looks);
    display.animator = rig.animator;

    SceneObject& eye = stage.AddChild("PreviewCamera", kEye, {kEyePitch, 180, 0});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.lens.fieldOfView = kFieldOfView;
    camera.cullingMask = engine::LayerMask::Of({layers::kPreview});
    // Without sky and with a clear background, only the model and its pedestal cover the well that
    // the picture lies on.
    camera.showSky = false;
    camera.background = engine::kClear;
    camera.targetTexture = picture;

    // Comes last because it reaches only the parts that exist by now; anything added to the stage
    // later needs the layer set as well.
    PutOnPreviewLayer(stage);
    return stage;
}

engine::TexturePtr MakePicture() {
    auto picture = std::make_shared<engine::Texture>(static_cast<int>(kPictureSize.x * kPictureDetail),
                                                     static_cast<int>(kPictureSize.y * kPictureDetail));
    picture->name = "SkinPreview";
    return picture;
}

// The cards.

/// A price in game currency on the buy button, which the card's remote entry fills in.
void AddCurrencyPrice(kit::Node face, game::SkinProduct& card, std::string_view currency) {
    const auto row = kit::Row(face, "Price", kit::kTight).At(align::kCenter);
    auto& price = row.Add<game::CurrencyUIContainer>();
    price.currencyCost.currency = currencies::Get(currency);
    price.icon = kit::Icon(row, currency, 30);
    price.valueText = kit::Text(row, "Amount", "", 24);
    price.toggleStarterPack.textColorToggles = {{price.valueText, kWhite, kShortOf}};
    // Replaces the list instead of adding to it, as a skin has a single price.
    card.currencyHandler.currencyUIContainer = {price};
}

kit::Widget<engine::Button, kit::Faced> AddBuyButton(kit::Node card, game::SkinProduct& product, const SkinCard& skin) {
    const auto buy = kit::BlankButton(card, "Buy", kGreen)
                         .Size(kCardButton.x, kCardButton.y)
                         .At(align::kBottom, {0, kit::kSmall + kFrame})
                         .Hidden();
    product.button = buy;
    // The pirate, for example, gets a diamond icon and an amount, and leads to the currency panels
    // when the player is short. The cowboy has no currency and gets a plain text.
    if (skin.currency) {
        AddCurrencyPrice(buy.face, product, skin.currency);
        product.currencyInsufficientAction = game::CurrencyInsufficientAction::IAPCanvasControllerPanel;
    } else {
        // The store's price is written in once the store has said it.
        product.priceText = kit::Text(buy.face, "Price", "", 24).Stretch();
    }
    return buy;
}

// Children are drawn in the order they are made, and the card relies on it: frames, back, touch
// area, portrait and buttons, then the lock cover over everything.
game::SkinProduct& AddCard(kit::Node grid, const SkinCard& skin) {
    const auto card = kit::Group(grid, fmt::format("SkinCard_{}", skin.skin));
    auto& product = card.Add<game::SkinProduct>();
    product.item = products::Get(products::SkinProductId(skin.skin));
    product.locationId = "skin_shop";
    product.currencyEarnPoint = card.Object().GetTransform();

    // Both frames fill the whole card and lie behind the back, so only their rim shows.
    const auto equippedFrame = kit::Card(card, "EquippedFrame", kGreen).Stretch().Hidden();
    const auto selectedFrame = kit::Card(card, "SelectedFrame", kYellow).Stretch().Hidden();
    kit::Card(card, "Back").Stretch(kFrame);

    // Touching the card anywhere but on its buttons shows the skin.
    const auto show = kit::TouchArea(card, "Show");
    // Made before the buy and wear buttons, so those lie above it and get their own touches.
    product.displayButtons = {show.Add<engine::Button>()};

    const auto portrait = kit::Well(card, "Portrait").Size(64).At(align::kTop, {0, -kit::kGap + kFrame});
    kit::Icon(portrait, skin.portrait, 52);
    kit::PlainText(card, "Name", skin.name, kit::kBody).Width(kCardSize.x - 2 * kit::kGap).At(align::kTop, {0, -78});

    const auto buy = AddBuyButton(card, product, skin);
    // Takes the same place as the buy button. No state below shows both.
    const auto wear = kit::TextButton(card, "Wear", "Wear", kBlue)
                          .Size(kCardButton.x, kCardButton.y)
                          .At(align::kBottom, {0, kit::kSmall + kFrame})
                          .Hidden();
    product.equipButtons = {wear};
    const auto worn = kit::Text(card, "Worn", "<icon=check> Worn", kit::kBody)
                          .Tint(kLeaf)
                          .At(align::kBottom, {0, kit::kSmall + kFrame + 10})
                          .Hidden();

    // What each state shows. A skin to buy, for example, has only its buy button under kPurchase,
    // and gains the yellow frame under kSelectedIAP. A new state needs an entry here, and whatever
    // it shows should start hidden.
    auto& looks = product.idToggleController.pairs;
    looks.push_back({State::kEquipped, {{worn, equippedFrame}, {}}});
    looks.push_back({State::kSelected, {{wear, selectedFrame}, {}}});
    looks.push_back({State::kSelectedIAP, {{buy, selectedFrame}, {}}});
    looks.push_back({State::kSelect, {{wear}, {}}});
    looks.push_back({State::kPurchase, {{buy}, {}}});

    // Covers the card, buttons and all, and takes its touches.
    const auto locked = kit::Card(card, "Locked", kGrey.WithAlpha(0.85f)).Stretch(kFrame).Hidden();
    kit::TouchArea(locked, "Cover");
    kit::Icon(locked, "lock", 56).At(align::kCenter, {0, 12});
    kit::Text(locked, "Hint", "Not on sale", kit::kCaption).At(align::kBottom, {0, kit::kGap});
    // Kept apart from the states above, so the cover can lie over whatever the card shows at the
    // time.
    product.lockedActivity = {{locked}, {}};

    product.selectEffect.AddEffect(effects::Punch(card, 0.08f, 0.25f));
    return product;
}

}  // namespace

// The stage and the controller go under `root`, and only the popup under `popups`, so neither
// depends on the popup's object being active.
game::SkinChangeUIController& AddSkinShop(SceneObject& root, kit::Node popups) {
    const engine::TexturePtr picture = MakePicture();
    SceneObject& stage = AddStage(root, picture);

    const auto popup = panels::Popup(popups, "SkinShop", "Skins", kPopupSize, kPurple);
    popup->invokeCriticalPanel = true;
    panels::ShowSound(*popup);
    auto& controller = root.AddComponent<game::SkinChangeUIController>();
    controller.panel = *popup;
    controller.activityObjects = {{stage}, {}};

    const auto preview = kit::Well(popup.body, "Preview").AcrossTop(kPreviewHeight);
    kit::Picture(preview, "Picture", engine::MakeSprite(picture)).Size(kPictureSize.x, kPictureSize.y);

    const auto description = kit::Paragraph(popup.body, "Description", "", kPopupSize.x - 2 * kit::kHuge, kit::kCaption)
                                 .Height(kDescriptionHeight)
                                 .At(align::kTop, {0, -kPreviewHeight - kit::kTight});
    popup.Add<game::SkinDescriptionHandler>().description = description;

    // The list starts below the preview and the description: 272 and 44, plus the gap after each.
    // The group is stretched with this as its top inset and so takes the rest of the popup's
    // height.
    const float listTop = kPreviewHeight + kit::kTight + kDescriptionHeight + kit::kSmall;
    const auto list = kit::ScrollColumn(kit::Group(popup.body, "Cards").Stretch({0, 0, listTop, 0}), "List");
    kit::Scrollbar(*list);
    const auto grid = kit::Grid(list.content, "Grid", kColumns, kCardSize, kit::kSmall);
    for (const SkinCard& skin : kCards) controller.initializer.products.emplace_back(AddCard(grid, skin));
    return controller;
}

}  // namespace content
