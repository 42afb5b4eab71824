/*
 * Builds the share-to-earn feature: a manager, a panel with a row of rewards, and the HUD button
 * that leads to it. The event handler, the manager and the panel's handler all sit on the root, so
 * they stay active while the panel is closed. The panel's handler is given the labels, the bar,
 * the button and a card template, and the manager is given that handler. The button appears only
 * under local flags and remote conditions, and it is added last, after the components on the root.
 */
#include "content/screens/share_screen.h"

#include "content/economy/currencies.h"
#include "content/flags.h"
#include "content/screens/bars.h"
#include "content/screens/buttons.h"
#include "content/screens/panels.h"
#include "content/templates/effects.h"
#include "engine/world/asset.h"
#include "engine/world/template.h"
#include "foundation/states/remote_game_state_listener.h"
#include "minigames/daily_training/daily_quest_button.h"
#include "presentation/costs/currency_layout_data.h"
#include "shop/buttons/shop_buttons.h"
#include "shop/share/native_share_event_handler.h"
#include "shop/share/native_share_manager.h"
#include "shop/share/native_share_notify_handler.h"
#include "shop/share/native_share_ui_handler.h"
#include "shop/share/reward_claim_container.h"

namespace content::share {
namespace {

namespace align = kit::align;
using namespace palette;
using flags::Held;

constexpr engine::Vector2 kPanelSize{460, 620};
constexpr int kColumns = 5;
// Five such cards are 360 wide, which leaves 100 of the panel's 460 for four gaps and the margins.
constexpr engine::Vector2 kCardSize{72, 104};
constexpr engine::Vector2 kBarSize{360, 34};
constexpr float kIntroHeight = 156;

/// A reward of the row: its currency's icon over the amount, and once paid a green veil with a tick.
void BuildRewardCard(engine::SceneObject& root) {
    // The root gets the size, and the face and the paid group stretch to it, so a change of
    // kCardSize carries through the card.
    kit::Node(root).Rect().SetSize(kCardSize);
    const auto card = kit::Card(root, "Face", kWhite).Stretch();
    auto& reward = root.AddComponent<game::RewardClaimContainer>();
    reward.icon = kit::Icon(card, "money", 48).At(align::kCenter, {0, 14});
    reward.amountText = kit::Text(card, "Amount", "0", kit::kBody).At(align::kBottom, {0, kit::kSmall});
    // The table pairs each currency with its own icon, so one template serves rewards in any of
    // them. The money icon above is only what the card starts with.
    reward.data = engine::Assets::Define<game::CurrencyLayoutData>("ShareRewardIcons", [](auto& data) {
        for (const auto& currency : currencies::All()) data.pairs[currency] = {currency->icon};
    });

    // Added after the icon and the amount so that the veil and the tick lie over them, and hidden
    // until the reward is earned.
    const auto paid = kit::Group(card, "Paid").Stretch().Hidden();
    kit::Picture(paid, "Veil", shapes::Rounded()).Stretch().Tint(kGreen.WithAlpha(0.45f));
    kit::Icon(paid, "check", 40).At(align::kTopRight, {-2, -2});
    // Only the paid group is switched; the second list is empty, so the face stays visible under
    // the veil.
    reward.earnToggle = {{paid.Object()}, {}};
    reward.earnEffects.AddEffect(effects::Punch(card, 0.25f));
}

/// The local conditions; the remote ones come from the section through the loader.
game::BaseButtonRefs& ShowConditions(game::NativeShareButton& button) {
    engine::SceneObject& cell = button.GetObject();
    auto& refs = cell.AddComponent<game::BaseButtonRefs>();
    refs.reference = cell;
    // Both flags belong to the local half: the level must be ready and the digging tutorial done.
    refs.gameStateListener = flags::AddListener(cell, {Held("level_ready"), Held("dig_tutorial_done")});
    auto& remote = cell.AddComponent<game::RemoteGameStateListener>();
    refs.gameStateListenerRemote = remote;
    auto& loader = cell.AddComponent<game::NativeShareButtonDataLoader>();
    // The loader gets the remote listener as well as the button, so the same listener is both
    // filled by the loader and read through the button's refs.
    loader.listener = remote;
    loader.button = button;
    return refs;
}

void AddButton(const Hud& hud) {
    const auto look =
        buttons::Feature<game::NativeShareButton>(hud.features, "ShareButton", "share", "mail", "Invite", kPurple);
    look->refs = ShowConditions(*look);
    // The handler sits on the button and switches only the badge, so the button can stay in the
    // column without one.
    look.Add<game::NativeShareNotifyHandler>().notifyObject = look.badge.Object();

    const auto container = kit::Group(hud.screen, "ShareButtons");
    // The container is an object of its own on the HUD's screen. It refers to the button, which
    // stays a child of the feature column.
    container.Add<game::BaseButtonContainer>().iapShopButtons = {*look};
}

game::NativeShareUIHandler& AddPanel(engine::SceneObject& root, kit::Node popups) {
    auto& handler = root.AddComponent<game::NativeShareUIHandler>();
    // The title is left empty because the handler receives the label and sets the words.
    const auto popup = panels::Popup(popups, "SharePanel", "", kPanelSize, kPurple);
    popup->invokeCriticalPanel = true;
    panels::ShowSound(*popup);
    // The handler closes it, so that the badge hears of it.
    popup->closeButton = {};
    handler.panel = *popup;
    // The same close button that was just taken from the popup becomes the handler's exit button,
    // so a tap on it has one listener for closing and not two.
    handler.exitButton = popup.close;
    handler.titleText = popup.title;

    const auto intro = kit::Group(popup.body, "Intro").AcrossTop(kIntroHeight);
    kit::Icon(intro, "mail", 88).At(align::kTop, {0, -kit::kTight});
    kit::Paragraph(intro, "Hint", "Send the game to a friend. Every share pays the next reward!", 380, kit::kBody)
        .At(align::kBottom, {0, kit::kTight});

    // The grid starts one gap below the intro, whose height is subtracted because offsets from the
    // top run downwards as negative numbers.
    const auto rewards = kit::Grid(popup.body, "Rewards", kColumns, kCardSize, kit::kSmall)
                             .At(align::kTop, {0, -(kIntroHeight + kit::kGap)});
    handler.rewardFolder = rewards.Object();
    // No card is made here: the grid starts empty, and the handler has the folder and the template
    // from which to fill it.
    handler.rewardTemplate = engine::Template::Define("ShareRewardCard", BuildRewardCard);

    // The invite button below is 76 high and stands a small gap above the bottom edge; the 108
    // lifts the progress column clear of it.
    const auto progress = kit::Column(popup.body, "Progress", kit::kSmall).At(align::kBottom, {0, 108});
    handler.progressText = kit::Text(progress, "ProgressText", "", kit::kBody);
    handler.progressBar = bars::Bar(progress, "ShareBar", kYellow, kBarSize);

    const auto invite = kit::TextButton(popup.body, "InviteButton", "Invite", kGreen)
                            .Size(300, 76)
                            .At(align::kBottom, {0, kit::kSmall});
    handler.inviteButton = *invite;
    handler.buttonText = invite.label;
    return handler;
}

}  // namespace

game::NativeShareManager& AddShare(engine::SceneObject& root, const Hud& hud) {
    // Before the button, which tells that it shows as it starts.
    root.AddComponent<game::NativeShareEventHandler>();
    auto& manager = root.AddComponent<game::NativeShareManager>();
    manager.nativeShareInvoker = flags::AddInvoker(root, "shared_count");
    // The handler lands on the root, while its panel goes under the HUD's popups.
    manager.nativeShareUIHandler = AddPanel(root, hud.popups);
    AddButton(hud);
    return manager;
}

}  // namespace content::share
