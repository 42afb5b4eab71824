/*
 * Builds the gang's manager, its popup with a grid of member cards, and the button for a level's
 * column. AddGangManager makes one card for each entry of GangMembers and collects them in the
 * selection controller, which it then gives to the manager. A card holds the widgets for all its
 * states from the start, and lists of toggles decide which of them show.
 */
#include "content/screens/gang_screen.h"

#include "content/flags.h"
#include "content/screens/buttons.h"
#include "content/screens/panels.h"
#include "content/templates/gang.h"
#include "engine/engine.h"
#include "engine/ui/ui_component.h"
#include "presentation/buttons/feature_buttons.h"
#include "prison/gang/gang_character_button_container.h"
#include "prison/gang/gang_manager.h"

namespace content {
namespace {

using namespace palette;
namespace align = kit::align;

// Two columns of 196 take 392 of the popup's width of 456, which leaves 64 for the gap and the
// margins.
constexpr engine::Vector2 kCardSize{196, 216};
constexpr engine::Vector2 kEmblemOffset{0, -14};
constexpr float kEmblemSize = 84;

// Pick and Dismiss land on exactly the same spot, which works because the card's activity toggle
// shows one of them at a time.
kit::Widget<engine::Button, kit::Captioned> AddChoice(kit::Node card, const std::string& name, std::string caption,
                                                      engine::Color color) {
    return kit::TextButton(card, name, std::move(caption), color).Size(164, 58).At(align::kBottom, {0, 14});
}

game::GangCharacterButtonContainer& AddCard(kit::Node grid, game::GangCharacterData& member) {
    const auto card = kit::Card(grid, fmt::format("Member{}", member.id));
    auto& container = card.Add<game::GangCharacterButtonContainer>();
    container.gangCharacterData = member;

    const auto open = kit::Group(card, "Open");
    const auto pick = AddChoice(open, fmt::format("Pick{}", member.id), "Pick", kGreen);
    const auto drop = AddChoice(open, fmt::format("Drop{}", member.id), "Dismiss", kOrange);
    const auto star = kit::Icon(open, "star", 44).At(align::kTopRight, {-8, -8});
    container.iconsEnabled = {kit::Icon(open, "star", kEmblemSize).At(align::kTop, kEmblemOffset)};
    container.buttons = {pick, drop};
    // The first list shows while the member is picked and the second while he is not: Dismiss with
    // the small star, or else Pick. The lock and disabled toggles below use the same order.
    container.activityState.objectToggles = {{{drop, star}, {pick}}};
    container.activityState.imageColorToggles = {{card, kLamp, kWhite}};

    const auto locked = kit::Group(card, "Locked");
    container.iconDisabled = kit::Icon(locked, "star", kEmblemSize).At(align::kTop, kEmblemOffset).Tint(kInk);
    // The hint counts cells from one, so the member with id 0 reads "Win cell 1".
    kit::Text(locked, "Hint", fmt::format("<icon=lock> Win cell {}", member.id + 1), kit::kBody)
        .At(align::kBottom, {0, 30});
    container.lockState.objectToggles = {{{locked}, {open}}};

    // The name hangs from the card itself, so it stays in view whether the member is open or
    // locked.
    container.buttonDescriptions = {kit::PlainText(card, "Name", "", kit::kLarge).At(align::kCenter, {0, -12})};

    // The cover spans the whole card and takes the touches, so the buttons beneath cannot be
    // pressed while it shows.
    const auto frozen = kit::Card(card, "Frozen", kGrey.WithAlpha(0.7f)).Stretch();
    kit::TouchArea(frozen, "Cover");
    container.disabledState.objectToggles = {{{frozen}, {}}};
    return container;
}

}  // namespace

void AddGangManager(engine::SceneObject& root, kit::Node popups) {
    const auto popup = panels::Popup(popups, "GangPopup", "Your gang", {456, 624}, kPurple);
    popup->invokeCriticalPanel = true;
    panels::ShowSound(*popup);
    kit::Paragraph(popup.body, "Hint", "Pick two to follow you by day and help with the work.", 400).At(align::kTop);
    const auto grid = kit::Grid(popup.body, "Members", 2, kCardSize).At(align::kBottom);

    auto& screen = root.AddComponent<game::GangUIController>();
    screen.popup = popup;
    screen.canvasGroup = grid.Add<engine::CanvasGroup>();
    const game::GangMembers members = GangMembers();
    for (const auto& member : members) screen.selectionController.containers.emplace_back(AddCard(grid, *member));

    auto& manager = root.AddComponent<game::GangManager>();
    manager.gangUIController = screen;
    manager.GangCharacterShowAmount = static_cast<int>(members.size());
    // This limit is also written out in the popup's hint, "Pick two", so the two must change
    // together. The number shown follows the list of members by itself.
    manager.GangCharacterSelectableAmount = 2;
}

void AddGangButton(kit::Node column) {
    const auto button = buttons::Feature<game::GangButton>(column, "GangButton", "gang", "👊", "Gang", kPurple);
    button->notificationObject = button.badge;
    buttons::ShowWhileAny(*button, {flags::Held("dig_tutorial_done")});
}

}  // namespace content
