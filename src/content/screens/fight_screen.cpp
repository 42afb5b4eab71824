/*
 * Builds the screen on which the player chooses between fighting, bribing and rolling dice.
 * AddFightScreen creates the canvas and the popup, then passes the popup through the builders,
 * which fill in its references. The actions and the bribes are two groups under the same content,
 * and the bribes start hidden. AddActions has to run before AddDiceGame, because it returns the
 * row that the dice choice joins as the third button.
 */
#include "content/screens/fight_screen.h"

#include <fmt/format.h>

#include "content/flags.h"
#include "content/screens/buttons.h"
#include "content/screens/dice_screen.h"
#include "content/screens/panels.h"
#include "content/screens/regions.h"
#include "engine/ui/pointer.h"
#include "presentation/buttons/fighter_button.h"
#include "presentation/widgets/lockable_image.h"
#include "prison/player/bribe_currency_button.h"

namespace content {
namespace {

namespace align = kit::align;
using game::FighterPopup;

// The actions and the bribe offers share this height, and the bribe's info button is placed by it
// too, so a change moves all of them.
constexpr float kButtonHeight = 104;
/// Three actions share the row: fight, bribe and dice.
constexpr float kActionWidth = 164;
constexpr float kIconSize = 56;
constexpr engine::Vector2 kIconOffset{8, 0};

/// A line of text over a row for buttons.
kit::Widget<engine::RowLayout> AddChoices(kit::Node group, std::string question) {
    kit::Text(group, "Question", std::move(question)).AcrossTop(kit::kHuge, kit::kSmall);
    return kit::Row(group, "Choices", 12).At(align::kBottom, {0, kit::kSmall});
}

// The face comes back without a picture, since the fight gets a fixed icon and the bribe one that
// can change. An icon 56 wide set 8 from the left ends at 64, so the caption's inset of 66 clears
// it.
kit::Widget<engine::Button, kit::Faced> AddAction(kit::Node row, std::string name, std::string caption,
                                                  engine::Color color) {
    const auto button = kit::BlankButton(row, std::move(name), color).Size(kActionWidth, kButtonHeight);
    kit::Text(button.face, "Caption", std::move(caption), kit::kLarge).Stretch({66, kit::kSmall, 0, 0});
    return button;
}

void AddBribeAction(FighterPopup& popup, kit::Node row) {
    const auto button = AddAction(row, "BribeButton", "Bribe", palette::kGreen);
    popup.bribeButton = button;

    // The bag and the lock share one image component, which holds both sprites and has
    // `changeSprite` set, so no second picture lies over the first.
    auto& bag = kit::Group(button.face, "Bag").At(align::kLeft, kIconOffset).Size(kIconSize).Add<game::LockableImage>();
    bag.SetSprite(icons::Get("money_bag"));
    bag.lockedImage = icons::Get("lock");
    bag.changeSprite = true;
    popup.lockableImages = {bag};
}

void AddBribeInfo(FighterPopup& popup, kit::Node group) {
    popup.infoButton = kit::IconButton(group, "BribeInfo", "warning", palette::kOrange, kit::kTouchSize)
                           .At(align::kBottomRight, {-kit::kSmall, kButtonHeight - kit::kWide})
                           .Hidden();
    const auto bubble = kit::Card(group, "BribeInfoBubble").Size(320, 76).At(align::kTopRight, {-kit::kSmall, 76});
    kit::Paragraph(bubble, "Text", "You cannot afford what he wants. Fight!", 290).At(align::kCenter);
    // The pivot is the point that scaling keeps still, so the bubble grows out of its bottom right
    // corner, on the side where the info button stands.
    popup.infoPopup = bubble.Pivot(align::kBottomRight).Object().GetTransform();
    // The bubble is not hidden like the other parts: its object stays active at zero scale, and
    // raising the scale is what makes it visible.
    popup.infoPopup->SetLocalScale(engine::kZero);
}

kit::Node AddActions(FighterPopup& popup, kit::Node content) {
    const auto group = kit::Group(content, "Actions");
    popup.actionGroup = group;
    const auto row = AddChoices(group, "Take his cell!");

    const auto fight = AddAction(row, "FightButton", "Fight", palette::kRed);
    kit::Icon(fight.face, "glove", kIconSize).At(align::kLeft, kIconOffset);
    popup.fightButton = fight;
    AddBribeAction(popup, row);
    AddBribeInfo(popup, group);
    return row;
}

// The number only makes the object's name, such as Bribe1. The "Refused" picture covers the whole
// button with a cross, and starts hidden until the bribe shows its `disableObject`.
game::BribeCurrencyButton& AddBribe(kit::Node row, int number) {
    const auto cost = buttons::Cost(row, fmt::format("Bribe{}", number), {.caption = "Offer", .spendCurrencies = false})
                          .Size(136, kButtonHeight);
    auto& bribe = cost.Add<game::BribeCurrencyButton>();
    bribe.multipleCurrencyButton = cost;

    const auto refused = kit::Picture(cost, "Refused", shapes::Rounded(), palette::kInk.WithAlpha(0.6f)).Stretch();
    kit::Icon(refused, "close", 56).Tint(palette::kRed);
    bribe.disableObject = refused.Hidden();
    return bribe;
}

void AddBribes(FighterPopup& popup, kit::Node content) {
    const auto group = kit::Group(content, "Bribes").Hidden();
    popup.moneyGroup = group;
    const auto row = AddChoices(group, "What will he take?");

    popup.bribeExit = kit::IconButton(row, "BribeBack", "left", palette::kBlue, 60);
    // Counts from 1 up to and including the limit, so a limit of 3 would give Bribe1, Bribe2 and
    // Bribe3. The list keeps the order of the row.
    for (int number = 1; number <= game::PrisonRoomData::ValidBribeCount; ++number) {
        popup.bribeButtons.emplace_back(AddBribe(row, number));
    }
}

// The button hangs from the content and not from either group, so it can show while both the
// actions and the bribes are hidden.
void AddPunchButton(FighterPopup& popup, kit::Node content) {
    const auto button = kit::RoundButton(content, "PunchButton", "glove", palette::kRed, 152).Hidden();
    button.Add<engine::KeyShortcut>();
    button.Add<game::FighterButton>().button = button;
    popup.hitButton = button;
}

}  // namespace

kit::Widget<game::FightCanvas> AddFightScreen(kit::Node parent) {
    const auto screen = kit::Group(parent, "FightScreen");
    auto& canvas = screen.Add<game::FightCanvas>();
    canvas.canvasGroup = screen.Add<engine::CanvasGroup>();
    canvas.canvasStateInvoker = flags::AddInvoker(screen.Object(), "fight_canvas");

    const auto place = regions::Add(screen, "FighterPopup", regions::kFightControls);
    auto& popup = place.Add<FighterPopup>();
    canvas.fighterPopup = popup;
    const auto content = kit::Group(place, "Content");
    popup.popupContent = content;
    const kit::Node choices = AddActions(popup, content);
    AddBribes(popup, content);
    AddPunchButton(popup, content);
    // The dice game gets `place`, so its panel lies beside the popup's content and not in it. Its
    // retry offer goes on `screen`, under the same canvas group as the rest.
    AddDiceGame(popup, choices, place, screen);
    panels::Shield(popup);
    return canvas;
}

}  // namespace content
