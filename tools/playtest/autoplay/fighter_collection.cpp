#include "fighter_collection.h"

#include "engine/engine.h"
#include "firstplay/onboarding/onboarding_arrows.h"
#include "minigames/fighter_collection/fight_collection_reference_holder.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest {
namespace {

/// Where a showing arrow points, if it points at the fighters' point.
std::optional<engine::Vector3> ArrowedPoint() {
    for (const auto& arrow : FindAll<game::OnboardingArrow>()) {
        if (!arrow->target || !arrow->activityItem || !arrow->activityItem->ActiveInHierarchy()) continue;
        if (arrow->target->GetComponent<game::FightCollectionReferenceHolder>()) return arrow->target->Position();
    }
    return std::nullopt;
}

}  // namespace

std::optional<Move> FighterCollection::Consider(const Sight& sight) {
    if (!sight.IsInPrison() || !sight.IsPlaying()) return std::nullopt;
    if (sight.Has("fight_sequence")) return Move{};
    if (!sight.Has("fight_collection_ready")) {
        _asked = false;
        return std::nullopt;
    }
    // A panel in the way is for the others to deal with first.
    if (sight.Has("any_panel_open")) return std::nullopt;
    if (const auto point = ArrowedPoint()) return Move{.place = *point};
    // He asks the button once for each group; without arrows he goes about his day.
    if (_asked) return std::nullopt;
    if (const auto button = sight.Button("FightButtonFace")) {
        _asked = true;
        return Move{.tap = button};
    }
    return std::nullopt;
}

}  // namespace playtest
