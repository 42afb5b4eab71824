/*
 * Builds the screens of the daily training: the feature button, the panel of day cards, the
 * question asked before leaving, and the exit and skip buttons of a station. Each function makes
 * its widgets and hands them to game components, and flags such as "training_station_in_use" then
 * decide what shows. In the panel, the handler holds the cards in day order, and each card keeps
 * one look for each state. The parts are independent, except that the skip button also follows the
 * tutorial hand it is given.
 */
#include "content/screens/training_screens.h"

#include <fmt/format.h>

#include "content/flags.h"
#include "content/screens/buttons.h"
#include "content/screens/hud.h"
#include "content/screens/panels.h"
#include "content/screens/regions.h"
#include "content/shop/products.h"
#include "content/templates/effects.h"
#include "foundation/states/remote_game_state_listener.h"
#include "foundation/timers/date_time_handler.h"
#include "minigames/daily_training/button_reward_action.h"
#include "minigames/daily_training/daily_quest_button.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_exit_button.h"
#include "minigames/daily_training/daily_quest_ui_container.h"
#include "minigames/daily_training/daily_quest_ui_handler.h"
#include "minigames/daily_training/map_change_zone_listener.h"
#include "shop/products/iap_product_item.h"

namespace content::training {
namespace {

namespace align = kit::align;
using namespace palette;
using flags::Held;

constexpr engine::Vector2 kPanelSize{460, 720};
constexpr engine::Vector2 kCardSize{196, 138};
// Zero-based index of the last day. With seven trainings it is 6, and its card reads "DAY 7".
constexpr int kSkinDay = game::DailyQuestController::QuestCount - 1;

/// The local conditions, and the remote ones that the training collection gives through the loader.
game::BaseButtonRefs& ShowConditions(game::DailyQuestButton& button) {
    engine::SceneObject& cell = button.GetObject();
    auto& refs = cell.AddComponent<game::BaseButtonRefs>();
    refs.reference = cell;
    refs.gameStateListener = flags::AddListener(cell, {Held("level_ready"), Held("day"), Held("dig_tutorial_done")},
                                                {Held("level_dig"), Held("level_dig2")});
    auto& remote = cell.AddComponent<game::RemoteGameStateListener>();
    // The same listener goes to the refs and to the loader. They must share it, or the conditions
    // that the loader brings in would never reach the button.
    refs.gameStateListenerRemote = remote;
    auto& loader = cell.AddComponent<game::DailyQuestButtonDataLoader>();
    loader.listener = remote;
    loader.button = button;
    return refs;
}

/// A look of a card, shown by the card's state id.
kit::Widget<engine::UiRect> Look(game::DailyQuestUIContainer& card, kit::Node face, std::string_view state) {
    // The state id is the key in the card's toggle pairs, so it has to be one of the ids that
    // DailyQuestUIContainer defines. Every look starts switched off, and a new card therefore
    // shows only its day and pictures until it is given a state.
    const auto look = kit::Group(face, fmt::format("{}Look", state));
    game::ToggleStarterPack toggle;
    toggle.objectToggles = {{{look.Object()}, {}}};
    card.toggle.pairs.push_back({std::string(state), std::move(toggle)});
    look.Object().SetActive(false);
    return look;
}

/// A day card: the day over the work group's picture, and below it what the day's state allows.
kit::Widget<game::DailyQuestUIContainer> AddCard(kit::Node parent, int day) {
    // The day and the pictures belong to the face and show in every state. The looks are added
    // after them, so the veils of the completed and locked looks lie over the day and the
    // pictures.
    const bool skinDay = day == kSkinDay;
    const auto face = kit::Card(parent, fmt::format("Day{}", day + 1), skinDay ? kLamp : kWhite);
    auto& card = face.Add<game::DailyQuestUIContainer>();
    card.description = kit::PlainText(face, "Day", fmt::format("DAY {}", day + 1), kit::kBody).At(align::kTop, {0, -6});
    // The last card is more than twice as wide as the others, at least 392, so its centre is at
    // least 196 from each side. Moved by -110, the 52-wide picture spans -136 to -84 and leaves
    // the middle to the prize.
    card.icon = kit::Icon(face, "strength", 52).At(align::kCenter, {skinDay ? -110.0f : 0.0f, 12});
    if (skinDay) {
        // What the last day gives, beside the training's picture.
        const auto prize = kit::Row(face, "Prize", kit::kTight).At(align::kCenter, {40, 12});
        kit::Icon(prize, "crown", 52);
        kit::PlainText(prize, "PrizeName", "King's outfit", kit::kBody);
    }

    const auto ready = Look(card, face, game::DailyQuestUIContainer::Ready);
    // The width comes from the small card, so on the wide last card the button keeps the same size
    // and stays centred.
    const auto action = kit::TextButton(ready, "Action", skinDay ? "Claim" : "Train", skinDay ? kPurple : kGreen)
                            .Size(kCardSize.x - 2 * kit::kGap, 48)
                            .At(align::kBottom, {0, kit::kSmall});
    // Both kinds of action end up in card.rewardAction, so the rest of the card needs no case for
    // the day. The last day claims the skin's product, and the others lead to another scene.
    if (skinDay) {
        auto& claim = action.Add<game::SkinClaimAction>();
        claim.button = *action;
        claim.skinItem = products::Get(products::SkinProductId(kTrainingSkin));
        card.rewardAction = claim;
    } else {
        auto& change = action.Add<game::SceneChangeAction>();
        change.button = *action;
        card.rewardAction = change;
    }

    const auto counting = Look(card, face, game::DailyQuestUIContainer::Counting);
    const auto pill =
        kit::Pill(counting, "TimerPill").Size(kCardSize.x - 2 * kit::kGap, 40).At(align::kBottom, {0, kit::kSmall + 4});
    kit::Icon(pill, "clock", 28).At(align::kLeft, {kit::kSmall, 0});
    // Shifted 14 to the right to make room for the clock at the left end of the pill.
    card.timerText = kit::Text(pill, "Timer", "00:00:00", kit::kBody).At(align::kCenter, {14, 0});

    const auto completed = Look(card, face, game::DailyQuestUIContainer::Completed);
    kit::Picture(completed, "Veil", shapes::Rounded()).Stretch().Tint(kGreen.WithAlpha(0.35f));
    const auto done = kit::Row(completed, "Done", kit::kTight).At(align::kBottom, {0, kit::kSmall + 4});
    kit::Icon(done, "check", 40);
    kit::Text(done, "DoneText", "Done", kit::kBody);

    const auto locked = Look(card, face, game::DailyQuestUIContainer::Locked);
    kit::Picture(locked, "Veil", shapes::Rounded()).Stretch().Tint(kInk.WithAlpha(0.45f));
    kit::Icon(locked, "lock", 48).At(align::kBottom, {0, kit::kSmall});
    return {card};
}

}  // namespace

void AddTrainingButton(const Hud& hud) {
    const auto look = buttons::Feature<game::DailyQuestButton>(hud.features, "TrainingButton", "training", "strength",
                                                               "Training", kTeal);
    look->refs = ShowConditions(*look);
    look->notifyObject = look.badge.Object();

    // The container has an object of its own on the screen, so it does not go out together with
    // the button it looks after.
    const auto container = kit::Group(hud.screen, "TrainingButtons");
    container.Add<game::BaseButtonContainer>().iapShopButtons = {*look};
}

game::DailyQuestUIHandler& AddTrainingPanel(kit::Node canvas) {
    // The handler and its countdown stay active: the countdown runs while the panel is hidden.
    const auto holder = kit::Group(canvas, "Trainings");
    auto& handler = holder.Add<game::DailyQuestUIHandler>();
    handler.dateTimeHandler = holder.Add<game::DateTimeHandler>();

    const auto popup = panels::Popup(holder, "TrainingPanel", "Daily training", kPanelSize, kTeal);
    popup->invokeCriticalPanel = true;
    panels::ShowSound(*popup);
    handler.panel = *popup;

    const auto hint =
        kit::PlainText(popup.body, "Hint", "A new training every day", kit::kBody).At(align::kTop, {0, -kit::kTight});
    // Once the seventh is done there is nothing more to come.
    const auto over =
        kit::PlainText(popup.body, "Over", "All trainings done!", kit::kBody).At(align::kTop, {0, -kit::kTight});
    over.Object().SetActive(false);
    // Both texts stand in the same place, so one effect swaps them: while the flag is held "Over"
    // shows and the hint is hidden, and otherwise the reverse.
    effects::While(popup.body, {Held("trainings_done")},
                   {effects::Activate(popup.body, {over.Object()}, {hint.Object()})});
    const auto grid = kit::Grid(popup.body, "Days", 2, kCardSize, kit::kSmall).At(align::kTop, {0, -40});
    // The position in `containers` is the day's index. The loop adds days 0 to kSkinDay - 1 and
    // the last card follows, which is what makes the lookup by kSkinDay below valid.
    for (int day = 0; day < kSkinDay; ++day) handler.containers.emplace_back(*AddCard(grid, day));
    // The last day, with its prize, across the foot of the panel.
    const auto last = AddCard(popup.body, kSkinDay)
                          .Size(2 * kCardSize.x + kit::kSmall, kCardSize.y)
                          .At(align::kTop, {0, -40 - 3 * (kCardSize.y + kit::kSmall)});
    handler.containers.emplace_back(*last);
    // Only the skin: the other cards' actions change the scene.
    handler.completeClaims = {handler.containers[kSkinDay]};
    return handler;
}

game::MapChangeZoneListener& AddLeaveConfirmation(kit::Node canvas) {
    const auto popup = panels::Popup(canvas, "LeaveTraining", "Leave training?", {440, 320}, kRed);
    popup->invokeCriticalPanel = true;
    auto& listener = popup.Add<game::MapChangeZoneListener>();
    listener.panel = *popup;

    kit::Paragraph(popup.body, "Warning", "Your training is not finished. If you leave now, its work is lost.", 380)
        .At(align::kTop, {0, -kit::kGap});
    const auto row = kit::Row(popup.body, "Answers", kit::kGap).At(align::kBottom, {0, kit::kGap});
    listener.confirmButton = kit::TextButton(row, "LeaveButton", "Leave", kRed).Size(180, 68);
    // The popup's close button counts as "Stay", so only the Leave button confirms.
    listener.hidePanelButtons = {kit::TextButton(row, "StayButton", "Stay", kGreen).Size(180, 68), popup.close};
    return listener;
}

void AddStationExitButton(kit::Node screen) {
    const auto place = regions::Add(screen, "StationExit", regions::kExitButton);
    const auto button = kit::RoundButton(place, "StationExitButton", "door", kRed, 120).At(align::kBottom);
    kit::Text(button, "Caption", "Leave", kit::kCaption).At(align::kBottom, {0, -kit::kSmall});
    button.Add<game::DailyQuestExitButton>().button = *button;
    button.Object().SetActive(false);
    // The effect hangs on the place and not on the button, because an object that is switched off
    // could not watch for the flag that brings it back. The button starts off, so it does not
    // flash up before the flag is held.
    effects::While(place, {Held("training_station_in_use")}, {effects::Activate(place, {button.Object()})});
}

void AddStationSkipButton(kit::Node screen, engine::SceneObject& tutorialHand) {
    const auto place = regions::Add(screen, "StationSkip", regions::kActionButton);
    // While the first training's hand shows the new player how to work, an offer to skip that work would undo the
    // lesson and cost him the capsules: the hand hides it for as long as it shows.
    const auto lesson = kit::Group(place, "StationSkipLesson").Stretch();
    // Two switches on two nested objects: the hand controls this group, and the flag controls the
    // button inside it. The skip offer shows only when both allow it. If the station is in use
    // while the hand shows, the button is on but its parent is off; when the hand goes, the button
    // appears with no change of the flag. On a single object, each effect would undo the other's
    // work.
    effects::WhileActive(tutorialHand, {effects::Activate(tutorialHand, {}, {lesson.Object()})});
    const auto button = kit::RoundButton(lesson, "StationSkipButton", "skip", kPurple, 120).At(align::kBottom);
    kit::Text(button, "Caption", "Skip", kit::kCaption).At(align::kBottom, {0, -kit::kSmall});
    // What skipping costs: the station's capsules, crossed out.
    const auto forfeit = kit::Group(button, "Forfeit").At(align::kTopRight, {6, 6}).Size(44);
    kit::Icon(forfeit, "capsule", 44);
    kit::Icon(forfeit, "close", 30).At(align::kBottomRight, {6, -6}).Tint(kRed);
    button.Add<game::DailyQuestCompleteButton>().button = *button;
    button.Object().SetActive(false);
    // Watches from the place, which neither the hand nor the flag switches off, so the button
    // keeps following the flag even while the lesson group is hidden.
    effects::While(place, {Held("training_station_in_use")}, {effects::Activate(place, {button.Object()})});
}

}  // namespace content::training
