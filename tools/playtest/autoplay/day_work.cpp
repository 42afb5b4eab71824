/*
 * Turns what the player sees of the prison into moves, in two activities. While the mop is in use,
 * one steers along a fixed run of lane ends and remembers between looks which end it is on and
 * when to give up on it. The other works out a single destination afresh at each look and leaves
 * the route to its walker. The one thing it remembers is how long a stealing quest has gone
 * without progress, which it checks before any destination.
 */
#include "day_work.h"

#include "content/scenes/prison/floor_plan.h"
#include "engine/engine.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "foundation/saving/persist_data.h"
#include "prison/money/currency_spawner.h"
#include "prison/stealing/currency_carrier.h"
#include "quests/core/quest_controller.h"
#include "sight.h"

namespace playtest {
namespace {

namespace plan = content::plan;
using engine::Vector3;
using game::QuestType;

/// Both ends of each lane, in the order in which they are driven. Every other sweep comes back across the first.
Vector3 MopCorner(int index) {
    constexpr int kLanes = 7;
    constexpr float kReach = plan::kZoneWidth / 2 - 0.4f;
    const int lane = index / 2 % kLanes;
    // The sign flips at every odd index, so the lanes join into a snake: indices 0 to 3 give +, -,
    // -, +, which is down lane 0, a step across, and back up lane 1.
    const float along = (index + 1) / 2 % 2 == 0 ? kReach : -kReach;
    const float across = engine::Lerp(-kReach, kReach, static_cast<float>(lane) / (kLanes - 1));
    // Seven lanes have 14 ends, so indices 14 to 27 swap the axes, and 28 is the same corner as 0.
    const bool isCrosswise = index / (2 * kLanes) % 2 == 1;
    return plan::kMopFloor.Center() + (isCrosswise ? Vector3(across, 0, along) : Vector3(along, 0, across));
}

std::optional<Vector3> TutorialTarget(const Sight& sight) {
    if (sight.Record().isDigOnBoardingDone) return std::nullopt;
    const game::OnboardingShowArrow& arrow = *game::Onboarding::Instance()->items->showArrow;
    if (!arrow.activityItem->ActiveInHierarchy() || !arrow.target) return std::nullopt;
    return arrow.target->Position();
}

std::optional<Vector3> Workplace(const Sight& sight) {
    switch (sight.Quest()) {
        case QuestType::Mop: return plan::kMopPickUp;
        case QuestType::WashClothes:
        case QuestType::IronClothes: return plan::DoorwayTo(plan::WorkRoom::Laundry).entrance;
        case QuestType::Food: return plan::DoorwayTo(plan::WorkRoom::Canteen).entrance;
        case QuestType::Mine: return plan::DoorwayTo(plan::WorkRoom::Mine).entrance;
        case QuestType::Infirmary: return plan::DoorwayTo(plan::WorkRoom::Infirmary).entrance;
        case QuestType::Gym: return plan::DoorwayTo(plan::WorkRoom::Gym).entrance;
        // With no carrier to interact with, this is empty and the player has no destination.
        case QuestType::StealCurrency: return sight.Nearest(&game::CurrencyCarrier::IsInteractable);
        default: return std::nullopt;
    }
}

/// No path leads through a shut door, which opens for whoever stands before it.
Vector3 WayToMine(const Sight& sight, const plan::Cell& cell) {
    if (sight.Has("in_room")) return cell.miningPoint;
    const Vector3 doorstep = cell.door + Vector3(0, 0, 0.7f);
    // The doorstep is 0.7 from the door, inside the 1.2 limit, so the target moves past the door
    // before the player comes to rest on the doorstep.
    return engine::Distance(sight.Position(), cell.door) < 1.2f ? cell.doorSnap - Vector3(0, 0, 0.5f) : doorstep;
}

std::optional<Vector3> Destination(const Sight& sight) {
    const game::PersistData& record = sight.Record();
    if (const auto target = TutorialTarget(sight)) return target;

    const bool isLockedIn = sight.Has("night") && sight.Has("in_room");
    if (!isLockedIn) {
        // Money comes before work and before the walk to the cell, but not when locked in at
        // night.
        if (const auto money = sight.Nearest(&game::CurrencySpawner::WillHaveCurrency)) return money;
    }
    if (!sight.Has("night")) return Workplace(sight);
    if (record.isGonnaBeDay) return std::nullopt;

    // In a stranger's cell, wait for him.
    const int cell = record.prisonLevelData.roomIndex;
    if (isLockedIn && std::abs(sight.Position().x - plan::CellX(cell)) > plan::kCellWidth) return std::nullopt;
    return WayToMine(sight, plan::CellAt(cell));
}

}  // namespace

std::optional<Move> Mopping::Consider(const Sight& sight) {
    constexpr float kNearEnough = 0.6f;
    constexpr double kLongestLane = 3;
    if (!sight.Has("mopping")) {
        _corner = -1;
        return std::nullopt;
    }
    // The test for a negative corner must come first, since MopCorner expects an index from 0 up.
    // The deadline moves on from a corner that can't be reached.
    if (_corner < 0 || sight.Now() > _turnBy || engine::Distance(sight.Position(), MopCorner(_corner)) < kNearEnough) {
        ++_corner;
        _turnBy = sight.Now() + kLongestLane;
    }
    return Move{.heading = MopCorner(_corner) - sight.Position()};
}

std::optional<Move> Errands::SkipEmptyHanded(const Sight& sight) {
    /// Much longer than a purse takes to come after the quest shows, and to be reached and emptied.
    constexpr double kPatience = 90;
    const std::optional<game::QuestData> quest = game::QuestController::GetAvailableQuest();
    if (sight.Quest() != QuestType::StealCurrency || sight.Has("night") || !quest) {
        _stalled.reset();
        return std::nullopt;
    }
    // Any change in the count restarts the clock: a count that stands at 3 from second 100 leads
    // to a tap from second 190 on.
    if (!_stalled || _stalled->left != quest->count) _stalled = Stall{quest->count, sight.Now()};
    if (sight.Now() - _stalled->since < kPatience) return std::nullopt;
    for (const char* skip : {"SkipQuestCost", "SkipQuestAd"}) {
        if (const auto button = sight.Button(skip)) return Move{.tap = button};
    }
    return std::nullopt;
}

std::optional<Move> Errands::Consider(const Sight& sight) {
    if (!sight.IsInPrison()) return std::nullopt;
    if (const auto skip = SkipEmptyHanded(sight)) return skip;
    const std::optional<Vector3> place = Destination(sight);
    // No destination means an empty move, not an empty answer: the player stands and waits.
    return place ? _walker.To(*place, sight) : Move{};
}

}  // namespace playtest
