#include "training.h"

#include "../inspect.h"
#include "engine/engine.h"
#include "engine/ui/ui_probe.h"
#include "idle/economy/idle_inventory.h"
#include "idle/zones/wait_zone.h"
#include "minigames/daily_training/daily_quest_controller.h"
#include "minigames/daily_training/daily_quest_data.h"
#include "minigames/daily_training/daily_quest_initializer.h"
#include "minigames/daily_training/daily_quest_item.h"
#include "minigames/daily_training/daily_quest_item_container.h"
#include "minigames/daily_training/daily_quest_stamina_controller.h"
#include "minigames/daily_training/daily_quest_ui_handler.h"
#include "minigames/daily_training/map_change_zone_listener.h"
#include "minigames/daily_training/quest_tap_button.h"
#include "presentation/ui/toggleable_panel.h"
#include "screens.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest {
namespace {

/// Seconds of holding after which a button that shows no press is pressed again.
constexpr double kUnheardPress = 0.5;
/// Near enough to stand in a station's zone, and long enough to be taken onto the station there.
constexpr float kOnZone = 1;
constexpr double kSnapSeconds = 3;
constexpr double kStepOffSeconds = 1;

template <class T>
engine::Ref<T> Find() {
    const auto found = FindAll<T>();
    return found.empty() ? engine::Ref<T>() : found.front();
}

/// The first slot whose station is still to be worked.
engine::Ref<game::DailyQuestItemContainer> NextSlot(const game::DailyQuestInitializer& yard) {
    for (const auto& slot : yard.containers) {
        if (slot && slot->Item() && !slot->IsCompleted()) return slot;
    }
    return {};
}

/// The capsule price of the training's reward; none while no training is ready.
std::optional<int> RewardPrice() {
    const auto schedule = Find<game::DailyQuestController>();
    if (!schedule || !schedule->IsQuestReady()) return std::nullopt;
    return schedule->CurrentQuest().capsuleCost;
}

bool CapsulesPay() {
    const std::optional<int> price = RewardPrice();
    return price && game::IdleInventory::TotalCapsule() >= *price;
}

/// Whether the rest of the yard's work earns nothing that he needs: the capsules in hand already pay for the reward,
/// or else so many stations were skipped that the others cannot make up its price, and the reward will be an ad's.
bool WorkLeftIsIdle(const game::DailyQuestInitializer& yard) {
    const std::optional<int> price = RewardPrice();
    if (!price) return false;
    if (CapsulesPay()) return true;
    int forfeited = 0;
    for (const auto& slot : yard.containers) {
        const engine::Ref<game::DailyQuestItem> station = slot ? slot->Item() : nullptr;
        if (station && station->IsCompleted() && station->CurrentProgress() < station->WorkData().targetCount)
            forfeited += station->WorkData().capsuleRewardAmount;
    }
    return game::DailyQuestInitializer::TotalCapsuleAmount() - forfeited < *price;
}

/// Something over the training panel, rather than the panel itself, takes a press on its ready card.
bool IsCovered(const engine::SceneObject& panel) {
    const engine::Transform& within = panel.GetTransform();
    for (const auto& start : FindObjects("readyLook/Action")) {
        if (!start->ActiveInHierarchy() || !start->GetTransform().IsChildOf(within)) continue;
        const engine::Ref<engine::SceneObject> hit = engine::ui::HitAt(engine::ui::ScreenPointOf(*start));
        return hit && !hit->GetTransform().IsChildOf(within);
    }
    return false;
}

}  // namespace

std::optional<Move> Training::Consider(const Sight& sight) {
    if (sight.Has("level_quest")) return InYard(sight);
    if (!sight.IsInPrison() || !game::DailyQuestUIHandler::IsReady()) return std::nullopt;
    // The ready card's button: the panel shows no other.
    const auto panel = Find<game::DailyQuestUIHandler>();
    if (panel && panel->panel && panel->panel->IsShowing()) {
        if (const auto start = sight.Button("Action")) return Move{.tap = start};
        // Under a window, such as one that stray taps opened, the card waits: the steps that answer such windows
        // come after this one. Else it is still rising into place.
        if (IsCovered(panel->panel->GetObject())) return std::nullopt;
        return Move{};
    }
    if (const auto button = sight.Button("TrainingButtonFace")) return Move{.tap = button};
    return std::nullopt;
}

// In the yard every look ends here: nothing else is to be done there.
std::optional<Move> Training::InYard(const Sight& sight) {
    if (!sight.IsPlaying()) return Move{};
    // The reward: capsules first, else an ad; then on. A choice's price shows whether or not he can pay it.
    if (const auto take = sight.Button("TakeChoice"); take && CapsulesPay()) return Move{.tap = take};
    if (const auto ad = sight.Button("ChoiceAd")) return Move{.tap = ad};
    if (const auto next = sight.Button("TrainingRewardContinue")) return Move{.tap = next};
    if (sight.Has("celebrating")) return Move{};

    const auto yard = Find<game::DailyQuestInitializer>();
    const auto slot = yard ? NextSlot(*yard) : nullptr;
    // A window that stray taps opened over the yard, such as the settings or the looks, stops both the button and the
    // feet: it is closed first. Only the question whether to leave a finished training is answered below.
    if (slot || !sight.Button("LeaveButton")) {
        if (const std::optional<Move> close = Answering().Consider(sight)) return close;
    }
    if (sight.Has("training_station_in_use")) {
        if (yard && WorkLeftIsIdle(*yard)) {
            if (const auto skip = sight.Button("StationSkipButton")) {
                _holdStart.reset();
                return Move{.tap = skip};
            }
        }
        const auto tap = sight.Button("TapButton");
        if (tap && !game::DailyQuestStaminaController::IsRecovering()) {
            if (!_holdStart) _holdStart = sight.Now();
            // A press that the button did not take, as when it was still rising into place, is made again.
            if (!game::QuestTapButton::IsHolding() && sight.Now() - *_holdStart > kUnheardPress) {
                _holdStart.reset();
                return Move{};
            }
            return Move{.hold = tap};
        }
        _holdStart.reset();
        return Move{};
    }
    _holdStart.reset();
    if (slot) return ToStation(sight, *slot);
    // All done, or nothing to do today: out. An unfinished training asks first; whoever gets that far leaves.
    if (const auto leave = sight.Button("LeaveButton")) return Move{.tap = leave};
    const auto exit = Find<game::MapChangeZoneListener>();
    if (exit && exit->zone) return Move{.place = exit->zone->GetTransform().Position()};
    return Move{};
}

// A station's zone takes whoever stops in it once, until he steps out of it: one who was sent off a station and still
// stands in its zone walks out of it, away from the station, and back.
Move Training::ToStation(const Sight& sight, const game::DailyQuestItemContainer& slot) {
    const engine::Vector3 zone = slot.ZonePoint();
    const engine::Vector3 away = zone - slot.GetTransform().Position();
    const double now = sight.Now();
    if (now < _offUntil) return Move{.heading = away};
    engine::Vector3 gap = sight.Position() - zone;
    gap.y = 0;
    if (engine::Length(gap) > kOnZone) {
        _onZoneSince.reset();
    } else if (!_onZoneSince) {
        _onZoneSince = now;
    } else if (now - *_onZoneSince > kSnapSeconds) {
        _onZoneSince.reset();
        _offUntil = now + kStepOffSeconds;
        return Move{.heading = away};
    }
    return Move{.place = zone};
}

}  // namespace playtest
