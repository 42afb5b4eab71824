/*
 * Adds the dice game to a fighter popup in three linked parts: a choice button in the row of
 * actions, a roll button on a fading panel, and a retry popup over the whole screen. AddDiceGame
 * hands references to all three to one DiceRollPanel, which it then stores in the popup. The
 * builders only create widgets and connect them, so the texts that change start empty.
 */
#include "content/screens/dice_screen.h"

#include "content/art/ui_shapes.h"
#include "content/flags.h"
#include "content/screens/buttons.h"
#include "content/screens/panels.h"
#include "content/templates/effects.h"
#include "minigames/dice/dice_roll_panel.h"

namespace content {
namespace {

namespace align = kit::align;

constexpr float kRollButtonSize = 148;

/// The big button that throws, with the rolls left on a pill beneath it.
game::DiceRollButton& AddRollButton(kit::Node panel) {
    const auto button =
        kit::RoundButton(panel, "RollButton", "dice", palette::kPurple, kRollButtonSize).At(align::kBottom, {0, 44});
    auto& roll = button.Add<game::DiceRollButton>();
    roll.button = button;

    const auto pill = kit::Pill(panel, "RollsLeft").Size(150, 44).At(align::kBottom);
    kit::Text(pill, "Caption", "Rolls", kit::kBody).At(align::kLeft, {14, 0});
    // Only the count is handed over for updating; the "Rolls" caption beside it is a separate text
    // and stays fixed.
    roll.amountText = kit::Text(pill, "Count", "", kit::kLarge).Tint(palette::kYellow).At(align::kRight, {-14, 0});
    return roll;
}

game::DiceRollRewardPanel& AddRetryOffer(kit::Node screen) {
    const auto popup = panels::Popup(screen, "DiceRetry", "", {460, 500}, palette::kPurple);
    popup->invokeCriticalPanel = true;
    panels::ShowSound(*popup);
    auto& offer = popup.Add<game::DiceRollRewardPanel>();
    offer.panel = *popup;
    offer.title = popup.title;

    const auto glow = kit::Picture(popup.body, "Glow", shapes::Glow(), palette::kPink.WithAlpha(0.5f));
    effects::Pulse(kit::Icon(glow.At(align::kTop, {0, -4}).Size(170), "dice", 110));
    offer.description = kit::Paragraph(popup.body, "Description", "", 380).At(align::kTop, {0, -176});

    const auto choices = kit::Row(popup.body, "Choices", kit::kGap).At(align::kBottom, {0, kit::kSmall});
    offer.rewardAdButton = buttons::RewardAd(choices, "RetryAd", "Free").Size(190, 80);
    // This cost button is told to spend the currencies, while the bribe offers in fight_screen.cpp
    // are built with `spendCurrencies` false.
    offer.currencyButton =
        buttons::Cost(choices, "RetryGems", {.caption = "Retry", .spendCurrencies = true}).Size(190, 80);
    return offer;
}

}  // namespace

void AddDiceGame(game::FighterPopup& popup, kit::Node choices, kit::Node place, kit::Node screen) {
    const auto choice = kit::BlankButton(choices, "DiceButton", palette::kPurple).Size(164, 104).Hidden();
    kit::Icon(choice.face, "dice", 56).At(align::kLeft, {8, 0});
    const auto label = kit::Text(choice.face, "Caption", "Dice", kit::kLarge).Stretch({66, kit::kSmall, 0, 0});
    // The choice was built hidden, and this effect has it on its list of objects to switch on, so
    // it appears when the popup plays `diceActivity`.
    popup.diceActivity.effects = {effects::Activate(choices, {choice})};

    // Beside the action and money groups, which the dice choice hides.
    const auto dice = kit::Group(place, "DiceGame").Stretch();
    auto& panel = dice.Add<game::DiceRollPanel>();
    panel.activateButton = choice;
    panel.activeButtonText = label;
    panel.panelListener = flags::AddListener(dice.Object(), {flags::Held("dice_rolling"), flags::Absent("dice_throw")});

    const auto rolls = panels::FadePanel(dice, "RollPanel");
    rolls.Stretch();
    panel.panel = *rolls;
    // The roll button goes in the panel's body and so fades with it, while the retry offer hangs
    // from `screen`, outside that panel.
    panel.diceRollButton = AddRollButton(rolls.body);
    panel.diceRollRewardPanel = AddRetryOffer(screen);
    popup.diceRollPanel = panel;
}

}  // namespace content
