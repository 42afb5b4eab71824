/*
 * Builds the popup that pays for a finished training. Add lays out the panel and a row of choices,
 * then gives the reward controller a template for currency choices and one finished card for each
 * upgrade id in the options. Both kinds of choice start from ChoiceCard, add their own view and
 * two buttons, and end with AddTakenLooks, which needs those buttons to exist. From then on the
 * controller works through the toggles and references set here.
 */
#include "content/screens/training_reward_screen.h"

#include "content/art/icons.h"
#include "content/economy/currencies.h"
#include "content/economy/upgrades.h"
#include "content/screens/buttons.h"
#include "content/screens/panels.h"
#include "engine/world/template.h"
#include "idle/upgrades/upgrade_controller.h"
#include "idle/views/character_upgrade_view.h"
#include "shop/rewards/currency_earn_view.h"
#include "shop/rewards/customized_character_reward_view.h"
#include "shop/rewards/quest_reward_controller.h"

namespace content::training_reward_screen {
namespace {

using namespace palette;
namespace align = kit::align;

constexpr engine::Vector2 kPopupSize{500, 572};
// The heights depend on each other. The middle strip ends 134 + 44 = 178 below the top, which
// leaves 160 of the 338 for the two buttons (56 and 72) and the two gaps of kSmall beneath them.
constexpr engine::Vector2 kChoiceSize{148, 338};
constexpr engine::Vector2 kButtonSize{132, 56};
constexpr float kCostHeight = 72;
constexpr float kPicture = 76;

struct CurrencyLook {
    const char* id;
    const char* title;
    const char* icon;
};

// A currency without a row here has no pair on the card to take its title and pictures from.
constexpr CurrencyLook kCurrencies[] = {
    {currencies::kMoney, "Cash", "money_bag"},       {currencies::kGold, "Gold", "gold"},
    {currencies::kDiamond, "Diamonds", "diamond"},   {currencies::kKey, "Keys", "key"},
    {currencies::kDynamite, "Dynamite", "dynamite"},
};

/// What every choice shares: a card with a title and a picture, its ways to be taken at the foot, a shade once any
/// choice is taken and a ribbon on the one that was.
struct ChoiceParts {
    // Parent of the buttons, the shade and the ribbon, so their offsets count from its edges.
    kit::Widget<engine::Image> card;
    kit::Widget<engine::Label> title;
    kit::Widget<engine::Image> picture;
    /// Between the picture and the buttons.
    kit::Widget<engine::UiRect> middle;
};

ChoiceParts ChoiceCard(kit::Node root) {
    root.Rect().SetSize(kChoiceSize);
    const auto card = kit::Card(root, "Card").Stretch();
    const auto title = kit::PlainText(card, "Title", "Reward").At(align::kTop, {0, -kit::kSmall}).Width(136);
    const auto well = kit::Well(card, "Well").At(align::kTop, {0, -38}).Size(124, 92);
    const auto picture = kit::Icon(well, "gift", kPicture);
    const auto middle = kit::Group(card, "Middle").At(align::kTop, {0, -134}).Size(136, 44);
    return {card, title, picture, middle};
}

/// The shade over the whole card once a choice is taken, and the ribbon over it on the taken one.
void AddTakenLooks(game::CustomizedReward& choice, const ChoiceParts& parts, engine::SceneObject& adButton,
                   engine::SceneObject& payButton) {
    // Made after the buttons and before the ribbon, so that it covers the former and lies under
    // the latter.
    const auto shade = kit::Dimmer(parts.card, "Shade", 0.35f).Hidden();
    const auto ribbon = kit::Panel(parts.card, "Taken", kGreen).At(align::kBottom, {0, 44}).Size(136, 64).Hidden();
    const auto row = kit::Row(ribbon, "Row", kit::kTight).At(align::kCenter);
    kit::Icon(row, "check", 36);
    kit::Text(row, "Label", "Taken", kit::kBody);
    choice.earnToggle = {{ribbon.Object()}, {}};
    // The first list is switched on and the second off: the shade comes and both buttons go, so a
    // card that was passed over can't be taken afterwards. The ribbon has a toggle of its own
    // because it belongs to the taken card alone.
    choice.earnGeneralToggle = {{shade.Object()}, {adButton, payButton}};
}

game::RewardAdButton& AddAdButton(const ChoiceParts& parts) {
    return *buttons::RewardAd(parts.card, "ChoiceAd", "Free")
                .At(align::kBottom, {0, kit::kSmall})
                .Size(kButtonSize.x, kButtonSize.y);
}

/// Above the ad button.
kit::Widget<game::MultipleCurrencyButton, kit::Captioned> AddCostButton(const ChoiceParts& parts, bool spends) {
    // `spends` decides whether the button itself takes the price. It must be false where something
    // else charges for the choice, or the player would pay twice. The offset is one gap, the ad
    // button's height and another gap.
    return buttons::Cost(parts.card, "TakeChoice", {.caption = "Take", .spendCurrencies = spends, .openPanel = false})
        .At(align::kBottom, {0, 2 * kit::kSmall + kButtonSize.y})
        .Size(kButtonSize.x, kCostHeight);
}

/// A choice that gives a currency; its look follows the pair it is loaded with.
void BuildCurrencyChoice(engine::SceneObject& root) {
    const ChoiceParts parts = ChoiceCard(root);
    auto& choice = root.AddComponent<game::CurrencyEarnView>();
    choice.title = parts.title;
    choice.icon = parts.picture;

    const auto amount = kit::Row(parts.middle, "Amount", kit::kTight).At(align::kCenter);
    choice.currencyIcon = kit::Icon(amount, "money", 34);
    choice.earnText = kit::Text(amount, "Value", "0", kit::kLarge).Tint(kYellow);
    // Each pair carries two pictures: the large one for the card, from the table, and the
    // currency's own icon, which stands beside the amount.
    for (const CurrencyLook& look : kCurrencies) {
        const engine::Ref<game::Currency> currency = currencies::Get(look.id);
        choice.pairs.push_back({look.id, look.title, icons::Get(look.icon), currency->icon});
    }

    choice.currencyButton = AddCostButton(parts, true);
    choice.rewardAdButton = AddAdButton(parts);
    // Reads both buttons back through the view, so it has to follow the two assignments above.
    AddTakenLooks(choice, parts, choice.rewardAdButton->GetObject(), choice.currencyButton->GetObject());
}

engine::Template& CurrencyChoice() { return engine::Template::Define("TrainingRewardChoice", BuildCurrencyChoice); }

/// A level of an upgrade, bought at the panel's price through the view's own button, or free for an ad.
game::CustomizedCharacterRewardView& AddUpgradeChoice(kit::Node row, const std::string& upgradeId) {
    const auto root = kit::Group(row, upgradeId);
    const ChoiceParts parts = ChoiceCard(root);
    const upgrades::Upgrade& upgrade = upgrades::Get(upgradeId);
    // Title and picture are set once, as this card stands for a single upgrade, while a currency
    // card changes with its reward.
    parts.title->SetText(upgrade.title);
    parts.picture->SetSprite(icons::Get(upgrade.icon));

    auto& view = root.Add<game::CharacterUpgradeView>();
    view.upgradeController = upgrades::AddController(root.Object(), upgradeId);
    view.eventSendDisabled = true;
    view.badgeText = kit::PlainText(parts.middle, "Level", "", kit::kCaption).At(align::kTop);
    view.valueText = kit::Text(parts.middle, "Value", "", kit::kBody).At(align::kBottom).Tint(kYellow);
    // The upgrade controller takes the payment.
    view.buyButton = AddCostButton(parts, false);

    // Two views share the root: the inner one shows the level and value and holds the buy button,
    // and this one wraps it as a choice of the reward panel.
    auto& choice = root.Add<game::CustomizedCharacterRewardView>();
    choice.view = view;
    choice.icon = parts.picture;
    choice.rewardAdButton = AddAdButton(parts);
    choice.activityPack.objectToggles = {{{view.buyButton->GetObject()}, {}}};
    AddTakenLooks(choice, parts, choice.rewardAdButton->GetObject(), view.buyButton->GetObject());
    return choice;
}

}  // namespace

game::QuestRewardController& Add(kit::Node canvas, const Options& options) {
    const auto root = kit::Group(canvas, "TrainingRewards");
    auto popup = panels::Popup(root, "TrainingReward", "Training done!", kPopupSize, kOrange);
    // Only a taken choice lets the player out.
    popup.close.Hidden();
    popup->closeButton = {};
    popup->invokeCriticalPanel = true;
    panels::ShowSound(*popup);

    kit::PlainText(popup.body, "Hint", "Pick one reward", kit::kBody).At(align::kTop, {0, -kit::kTight});
    const auto choices = kit::Row(popup.body, "Choices", kit::kSmall).At(align::kTop, {0, -36});

    // Sits on the group around the popup, so that hiding the popup does not switch the controller
    // off.
    auto& controller = root.Add<game::QuestRewardController>();
    controller.rewardPanel = *popup;
    controller.baseValueContainer = {content::Id(currencies::kCapsule), 0};
    controller.rewardInitializer.rewardParent = choices.Object().GetTransform();
    // A template, unlike the main rewards below, which are finished cards already standing in the
    // row.
    controller.rewardInitializer.defaultReward = CurrencyChoice();
    for (const std::string& id : options.upgradeIds) {
        controller.rewardInitializer.mainRewards.emplace_back(AddUpgradeChoice(choices, id));
    }

    const auto exit = kit::TextButton(popup.body, "TrainingRewardContinue", "Continue", kBlue)
                          .At(align::kBottom, {0, kit::kTight})
                          .Size(220, 64);
    // The button has two roles: a tap on it leaves, and the toggle below brings it up once a
    // reward is earned.
    controller.exitButtons = {exit};
    controller.rewardEarnToggle = {{exit.Object()}, {}};
    // No second tap while it goes.
    const auto shield = kit::TouchArea(popup.content, "Leaving").Hidden();
    // Added last, so the touch area lies over the Continue button and catches further taps.
    controller.hideToggle = {{shield.Object()}, {}};
    return controller;
}

}  // namespace content::training_reward_screen
