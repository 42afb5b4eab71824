/*
 * Builds the money bank: a button in the HUD, and a popup with a total and a scrolling row of day
 * cards. AddBank puts the controller on the given root and links it to the UI handler that
 * AddPanel fills with the window's parts. The cards are not placed here; BuildCard describes one,
 * and the handler holds it as a template. Both the cards and the panel change their appearance
 * through toggles keyed by id, which Look fills. AddBankButton works from the HUD alone and takes
 * no reference to the controller.
 */
#include "content/screens/bank_screen.h"

#include <fmt/format.h>

#include "content/flags.h"
#include "content/screens/buttons.h"
#include "content/screens/hud.h"
#include "content/screens/panels.h"
#include "content/templates/effects.h"
#include "content/templates/floating.h"
#include "engine/world/template.h"
#include "foundation/states/remote_game_state_listener.h"
#include "minigames/daily_bank/daily_reward_container.h"
#include "minigames/daily_bank/daily_reward_controller.h"
#include "minigames/daily_bank/daily_reward_event_handler.h"
#include "minigames/daily_bank/daily_reward_ui_handler.h"
#include "minigames/daily_training/daily_quest_button.h"
#include "presentation/ui/toggleable_panel.h"
#include "shop/buttons/shop_buttons.h"

namespace content::bank {
namespace {

namespace align = kit::align;
using namespace palette;
using flags::Held;
using game::DailyRewardContainer;

constexpr engine::Vector2 kPanelSize{480, 640};
// The width also sets kCardGap, which is what remains of CardPitch. A wider card narrows the gap
// and leaves the step of the row unchanged, and a card as wide as the pitch would leave no room
// for the arrow.
constexpr engine::Vector2 kCardSize{225, 300};
/// A card and the gap with its arrow make one step of the row.
constexpr float kCardGap = game::DailyRewardUIHandler::CardPitch - kCardSize.x;

/// A look of a card or of the panel, shown by its id.
kit::Widget<engine::UiRect> Look(game::IdStarterToggleController& toggle, kit::Node parent, std::string_view id) {
    const auto look = kit::Group(parent, fmt::format("{}Look", id));
    game::ToggleStarterPack pack;
    pack.objectToggles = {{{look.Object()}, {}}};
    // The id is copied, so the view need not outlive the call. Pairs are appended without a check
    // for duplicates: the same id twice on one toggle would give it two looks.
    toggle.pairs.push_back({std::string(id), std::move(pack)});
    look.Object().SetActive(false);
    return look;
}

/// A veil over the whole card, with an icon and a word at its foot.
void Veil(kit::Node look, Color tint, std::string_view icon, std::string word) {
    // Added before the sign, so that the icon and the word lie on top of the tint.
    kit::Picture(look, "Veil", shapes::Rounded()).Stretch().Tint(tint);
    const auto row = kit::Row(look, "Sign", kit::kTight).At(align::kBottom, {0, kit::kGap});
    kit::Icon(row, icon, 40);
    kit::Text(row, "Word", std::move(word), kit::kBody);
}

void BuildCard(engine::SceneObject& root) {
    kit::Node(root).Rect().SetSize(kCardSize);
    auto& card = root.AddComponent<DailyRewardContainer>();
    // All that is visible except the arrow hangs under the face. The fade and the punch act on the
    // face, so the arrow, a child of the root, is not part of them.
    const auto face = kit::Card(root, "Face", kWhite).Stretch();
    card.canvasFade.AddEffect(effects::Fade(face));
    card.showEffect.AddEffect(effects::Punch(face, 0.12f));

    card.descriptionText = kit::PlainText(face, "Day", "DAY 1", kit::kLarge).At(align::kTop, {0, -kit::kGap});
    const auto well = kit::Well(face, "Well").Size(150, 110).At(align::kTop, {0, -56});
    card.icon = kit::Icon(well, "money", 88);
    const auto amount = kit::Row(face, "Amount", kit::kTight).At(align::kCenter, {0, -40});
    kit::Icon(amount, "money", 32);
    card.valueText = kit::Text(amount, "Value", "0", kit::kTitle);

    // The arrow sits in the gap towards the next card.
    const auto arrow = kit::Icon(root, "right", 40).Free().At(align::kRight, {kCardGap / 2 + 20, 0});
    // The arrow's offset puts its centre in the middle of the gap: 20 is half of the icon's width
    // of 40, and kCardGap / 2 leads on from the card's edge.
    card.arrowObject = arrow.Object();

    const auto ready = Look(card.toggle, face, DailyRewardContainer::Ready);
    kit::Picture(ready, "Glow", shapes::Rounded()).Stretch().Tint(kYellow.WithAlpha(0.25f));
    const auto claim = kit::TextButton(ready, "Claim", "Claim", kGreen)
                           .Size(kCardSize.x - 2 * kit::kGap, 64)
                           .At(align::kBottom, {0, kit::kGap});
    // The button is inside the ready look, so it is there to be pressed only while that look is
    // on.
    card.button = *claim;
    card.showDelayedEffect.AddEffect(effects::Punch(claim, 0.2f));

    const auto available = Look(card.toggle, face, DailyRewardContainer::Available);
    const auto next =
        kit::Pill(available, "NextPill").Size(kCardSize.x - 2 * kit::kGap, 48).At(align::kBottom, {0, kit::kGap + 8});
    kit::Text(next, "NextText", "Up next", kit::kBody);

    Veil(Look(card.toggle, face, DailyRewardContainer::Completed), kGreen.WithAlpha(0.4f), "check", "Banked");
    Veil(Look(card.toggle, face, DailyRewardContainer::Locked), kInk.WithAlpha(0.45f), "lock", "Locked");

    // Laid over the ready look while the money flies.
    const auto claimed = Look(card.toggle, face, DailyRewardContainer::Claimed);
    kit::Picture(claimed, "Veil", shapes::Rounded()).Stretch().Tint(kGreen.WithAlpha(0.5f));
    const auto stamp = kit::Text(claimed, "Stamp", "Claimed!", kit::kTitle).At(align::kBottom, {0, kit::kGap + 12});
    card.completeEffect.AddEffect(effects::Pop(stamp, 0.25f));

    // The days past the last reward.
    const auto soon = kit::Group(face, "SoonLook");
    // Made with Group and not with Look, so it has no id in the toggle and is switched through
    // lockedActivity, apart from the day's own look. As the last child of the face it covers
    // whichever look is on.
    Veil(soon, kInk.WithAlpha(0.55f), "lock", "Soon");
    soon.Object().SetActive(false);
    card.lockedActivity = soon.Object();
}

// Gives the card as a recipe instead of an object: AddPanel passes it to the handler and leaves
// the row empty.
engine::Template& CardTemplate() { return engine::Template::Define("BankDayCard", BuildCard); }

game::DailyRewardUIHandler& AddPanel(kit::Node popups) {
    // The holder carries the handler and has the window and the floater as children, so hiding the
    // window leaves both the handler and the flying money alone.
    const auto holder = kit::Group(popups, "Bank");
    auto& handler = holder.Add<game::DailyRewardUIHandler>();
    handler.rewardTemplate = CardTemplate();
    handler.floaterGroup = FloaterGroup("money");
    handler.floaterGroup.totalDuration = 0.6f;

    const auto popup = panels::Popup(holder, "BankPanel", "Money bank", kPanelSize, kOrange);
    popup->invokeCriticalPanel = true;
    panels::ShowSound(*popup);
    handler.panel = *popup;
    handler.exitButton = *popup.close;

    // The total, on top.
    const auto total = kit::Well(popup.body, "Total").Size(kPanelSize.x - 80, 96).At(align::kTop, {0, -kit::kSmall});
    const auto totalRow = kit::Row(total, "TotalRow", kit::kSmall).At(align::kCenter, {0, -10});
    const auto totalIcon = kit::Icon(totalRow, "money_bag", 64);
    handler.valuePoint = totalIcon->GetTransform();
    handler.valueText = kit::Text(totalRow, "TotalValue", "$0", kit::kHero);
    kit::PlainText(total, "TotalCaption", "In the bank", kit::kCaption).At(align::kTop, {0, -2});

    // What the day holds.
    const auto say = [&](std::string_view id, std::string text) {
        // These looks go to the handler's own toggle, separate from the one on each card. All
        // three paragraphs stand at the same spot, so showing two ids at once would print one text
        // over the other.
        const auto look = Look(handler.toggle, popup.body, id);
        kit::Paragraph(look, "Say", std::move(text), kPanelSize.x - 80, kit::kBody).At(align::kTop, {0, -112});
    };
    say("ready", "Today's money is waiting. Claim it!");
    say("locked", "Come back tomorrow for the next day's money.");
    say("completed", "Every day is banked. Well saved!");

    // The row is 480 - 48 = 432 wide, less than the 450 of two cards even without their gap, so a
    // second card is cut off at the edge and shows that there is more to scroll to. The height is
    // one card with kGap above and below.
    const auto row = kit::ScrollRow(popup.body, "Days", kCardGap)
                         .Size(kPanelSize.x - 48, kCardSize.y + 2 * kit::kGap)
                         .At(align::kBottom, {0, kit::kGap});
    // The right side gets kCardGap more than the left, which leaves room for the arrow that sticks
    // out past the last card.
    row.content->padding = {kit::kGap, kit::kGap + kCardGap, kit::kGap, kit::kGap};
    row.content->fitWidth = true;
    row.content->alignment = align::kLeft;
    row.content.Add<game::RewardContainerHandler>();
    handler.rewardFolder = row.content.Rect();
    handler.layoutGroup = *row.content;
    handler.scrollRect = *row;

    // Over the whole window while a claim plays: no second tap and no closing.
    const auto blocker = kit::TouchArea(popup.content, "ClaimBlocker");
    // Off until a claim plays, since left on it would take the taps meant for the cards and the
    // close button.
    blocker.Object().SetActive(false);
    handler.panelDisable = {{blocker.Object()}, {}};

    // Above the window, so that the money is seen flying into the total.
    handler.floater = kit::Group(holder, "BankFloater").Add<game::CurrencyFloater>();
    return handler;
}

}  // namespace

void AddBankButton(const Hud& hud) {
    const auto look = buttons::Feature<game::DailyRewardButton>(hud.features, "BankButton", "daily_reward", "money_bag",
                                                                "Bank", kOrange);
    engine::SceneObject& cell = look.Object();
    auto& refs = cell.AddComponent<game::BaseButtonRefs>();
    refs.reference = cell;
    refs.gameStateListener =
        flags::AddListener(cell, {Held("level_ready"), Held("day")}, {Held("level_dig"), Held("level_dig2")});
    // The refs and the data loader are given the same remote listener. Were they given two, the
    // button would follow one that the loader never touches.
    auto& remote = cell.AddComponent<game::RemoteGameStateListener>();
    refs.gameStateListenerRemote = remote;
    auto& loader = cell.AddComponent<game::DailyRewardButtonDataLoader>();
    loader.listener = remote;
    loader.button = *look;
    look->refs = refs;

    // This group only lists the button, which itself stays in hud.features.
    const auto container = kit::Group(hud.screen, "BankButtons");
    container.Add<game::BaseButtonContainer>().iapShopButtons = {*look};
}

// The returned controller is a component of root, so the reference holds only as long as that
// object does. The event handler goes on the same object and is given no reference to the
// controller here, so keep the two together.
game::DailyRewardController& AddBank(engine::SceneObject& root, kit::Node popups) {
    auto& controller = root.AddComponent<game::DailyRewardController>();
    controller.dailyRewardUIHandler = AddPanel(popups);
    root.AddComponent<game::DailyRewardEventHandler>();
    return controller;
}

}  // namespace content::bank
