/*
 * Builds the quest part of the screen as three node trees, the card, the skip offer and the
 * reminder, and points the fields of the game's components at the nodes they drive.
 * AddQuestScreens hangs all three under one root with a fade, so a single condition hides them
 * together, and each part adds a condition of its own. AddCard creates the QuestCanvas first and
 * passes it to the helpers, which fill its fields while they build. Flags named by strings decide
 * what shows; the code here sets the starting state and the listeners, and the components do the
 * rest.
 */
#include "content/quests/quest_card.h"

#include "content/flags.h"
#include "content/screens/bars.h"
#include "content/screens/buttons.h"
#include "content/screens/panels.h"
#include "content/screens/regions.h"
#include "content/templates/effects.h"
#include "foundation/states/remote_game_state_listener.h"
#include "quests/core/quest_canvas.h"
#include "quests/core/quest_guides.h"
#include "quests/core/quest_item.h"
#include "quests/core/quest_skip_controller.h"

namespace content {
namespace {

using namespace palette;
using flags::Absent;
using flags::Held;
using game::QuestCanvas;
namespace align = kit::align;

/// The column between the icon and the toggle.
constexpr float kTextLeft = 84, kTextWidth = 206;
/// Off the widest screen.
constexpr engine::Vector2 kHiddenOffset{-620, 0};

// A node of size zero that serves only as a mark: the caller keeps its transform as a position to
// move something to.
engine::Transform& AddPlace(kit::Node parent, std::string name, engine::Vector2 anchor, engine::Vector2 offset) {
    return kit::Group(parent, std::move(name)).Size(0).At(anchor, offset)->GetTransform();
}

void AddIcon(QuestCanvas& card, kit::Node board) {
    const auto well = kit::Well(board, "IconWell").Size(62).At(align::kLeft, {14, 2});
    card.questIcon = kit::Icon(well, "quest", 54);
    card.magnifierObject = kit::Icon(well, "🔍", 28).At(align::kBottomRight, {6, -4});

    const Color unseen = kWhite.WithAlpha(0);
    // Both start at alpha zero instead of hidden, the glow as a clear green and the check as a
    // clear white, so showing them means raising their alpha.
    card.completeObjects = {
        kit::Picture(board, "DoneGlow", shapes::Rounded(), kGreen.WithAlpha(0)).Size(62).At(align::kLeft, {14, 2}),
        kit::Icon(board, "check", 50).At(align::kLeft, {20, 2}).Tint(unseen)};
}

void AddTextAndBar(QuestCanvas& card, kit::Node board) {
    card.questText = kit::PlainText(board, "QuestText", "").Size(kTextWidth, 30).At(align::kLeft).Align(align::kLeft);
    // The order counts: a quest kind's textIndex picks the slot, and KindAsset gives 0 to kinds
    // with a bar and 1 to the one without.
    card.textSlots = {AddPlace(board, "AboveBar", align::kLeft, {kTextLeft, 18}),
                      AddPlace(board, "Middle", align::kLeft, {kTextLeft, 2})};

    const auto bar = bars::Bar(board, "QuestBar", kGreen, {kTextWidth, 28}).At(align::kLeft, {kTextLeft, -13});
    card.questFillBarController = bar;
    card.questProgressText = kit::Text(bar, "QuestProgress", "", kit::kCaption);
}

void AddHelp(QuestCanvas& card, kit::Node holder) {
    // It hangs on the holder and not on the board, so it slides with the card but is no part of
    // the board's button.
    const auto help = kit::Pill(holder, "QuestHelp").Size(214, 56).At(align::kTopLeft, {0, -88});
    kit::Text(help, "Text", "Tap the card to\nsee where to go", kit::kCaption).Size(190, 52);
    card.expandRect = help;

    const auto toggle =
        kit::IconButton(holder, "QuestHelpButton", "❔", kBlue, kit::kTouchSize).At(align::kRight, {-10, 2});
    card.toggleButton = toggle;
    // IsExpanded() is asked at each click, so OnToggle gets the state of that moment and not the
    // one at build time.
    toggle->onClick.AddAuthored(&card, [&card] { card.OnToggle(card.IsExpanded()); });
}

void AddCard(kit::Node parent) {
    const auto root = regions::Add(parent, "QuestCard", regions::kQuestCard);
    auto& card = root.Add<QuestCanvas>();
    card.tutorialTriggerDisabled = true;
    card.canvasAlpha = root.Add<engine::CanvasGroup>();
    // Invisible and open to touches from the start, so the card blocks nothing behind it until it
    // is shown.
    card.canvasAlpha->SetAlpha(0);
    card.canvasAlpha->SetBlocksTouches(false);

    const auto body = kit::Group(root, "Body");
    card.content = body;
    // The two marks are the body's centre and a point 620 to its left. The holder starts at the
    // same offset as the second mark, so its first slide in begins from where it already stands.
    card.questMovePoint = AddPlace(body, "Shown", align::kCenter, {0, 0});
    card.questHolderHidePoint = AddPlace(body, "Hidden", align::kCenter, kHiddenOffset);
    const engine::Vector2 size = regions::kQuestCard.size;
    const auto holder = kit::Group(body, "Holder").Size(size.x, size.y).At(align::kCenter, kHiddenOffset);
    card.questHolder = holder;

    const auto board = kit::Panel(holder, "QuestBoard").Stretch();
    card.boardButton = board.Add<engine::Button>();
    card.boardButton->greysOut = false;
    card.boardButton->pressedScale = 0.98f;
    AddIcon(card, board);
    AddTextAndBar(card, board);
    AddHelp(card, holder);

    // The condition is the flag's absence, so it is met while no panel is open, the reverse of
    // what the flag's name says.
    flags::AddListener(root.Object(), {Absent("any_panel_open")})
        .onStateUpdated.AddAuthored(&card, &QuestCanvas::OnPopupStatusChanged);
    auto& fanfare = effects::Sound(root, "quest_complete");
    // The event belongs to the class and not to one quest, so this single listener plays the sound
    // whichever quest is completed.
    game::QuestItem::onQuestCompleted.AddAuthored(&fanfare, [&fanfare] { fanfare.PlayEffect(); });
}

void AddSkipOffer(kit::Node parent) {
    // By day, the mine's progress bar leaves its place free.
    const auto root = regions::Add(parent, "QuestSkip", regions::kMiningProgress);
    // The card slides away under an open window, and its offer goes with it rather than float alone above.
    const auto shown = kit::Group(root, "WhileNoWindow");
    effects::While(shown, {Absent("any_panel_open")}, {effects::Fade(shown)});
    const auto panel = panels::FadePanel(shown, "Panel");
    const auto offer = buttons::CostOrAd(panel.body, "SkipQuest", "Skip").Size(168, 80).At(align::kTopLeft);
    // The button is laid out at 168 by 80 and shown at three quarters of that, 126 by 60, so its
    // icon and caption shrink in step.
    offer->GetTransform().SetLocalScale(engine::kOne * 0.75f);

    auto& controller = root.Add<game::QuestSkipController>();
    // It hides the buttons and reads the listener as it is created.
    controller.executionOrder = 1;
    controller.panel = panel;
    controller.costButtonHandler = offer;
    controller.activityListener = root.Add<game::RemoteGameStateListener>();
}

void AddReminder(kit::Node parent) {
    // The countdown's place is free by day, and clear of the player wherever he stands in the cell.
    const auto root = regions::Add(parent, "QuestReminder", regions::kCountdown);
    const auto inCell = kit::Group(root, "InCell").Hidden();
    // Both flags must be held. The effect sits on the root and switches the child, so what watches
    // the flags is never on the node that gets switched off.
    effects::While(root, {Held("current_quest"), Held("in_room")}, {effects::Activate(root, {inCell})});

    const auto pill = kit::Pill(inCell, "Reminder").Stretch();
    kit::Text(pill, "Heading", "No digging by day!", kit::kBody).At(align::kTop, {0, -kit::kTight}).Tint(kYellow);
    auto& reminder = root.Add<game::QuestControllerCanvas>();
    reminder.text = kit::Text(pill, "Task", "", kit::kBody).Width(270).At(align::kBottom, {0, kit::kTight});
    reminder.parentFolder = pill;
    // The pill is both the folder and the scaled node, so heading and task grow and shrink as one.
    reminder.scaleAnimTransform = pill;
}

}  // namespace

void AddQuestScreens(kit::Node screen) {
    const auto root = kit::Group(screen, "Quests");
    // One held flag out of the four below is enough to fade out all three parts.
    auto& fade = effects::Fade(root);
    // In the mine the card makes way for the stamina and power bars.
    effects::While(root, {Absent("level_slap"), Absent("level_quest"), Absent("fighter_on"), Absent("in_mine")},
                   {fade});
    AddCard(root);
    AddSkipOffer(root);
    AddReminder(root);
}

}  // namespace content
