#include "escaping.h"

#include "engine/engine.h"
#include "foundation/saving/persist_data.h"
#include "idle/zones/snap_zone.h"
#include "prison/escape/gravelock_controller.h"
#include "sight.h"
#include "world_snapshot.h"

namespace playtest {
namespace {

/// Well inside the pad, which takes whoever stands on it.
constexpr float kOnThePad = 0.4f;

/// The lock's pad, while it shows: by night, with a key, and not while the guards deal with the last attempt.
engine::Ref<game::SnapZone> ShownPad() {
    const auto lock = FindFirst<game::GravelockController>();
    if (!lock || !lock->snapZone || !lock->snapZone->GetObject().ActiveInHierarchy()) return {};
    return lock->snapZone;
}

}  // namespace

std::optional<Move> Escaping::Consider(const Sight& sight) {
    if (!sight.IsInPrison()) return std::nullopt;
    // Caught at the door: the guards take over until the player is back in his cell.
    if (sight.Has("escape_failed")) return Move{};
    if (sight.Has("lock_picking")) return Move{};

    const bool isOnTheWayHome = sight.Has("night") && !sight.Has("in_room") && !sight.Has("in_mine");
    if (!isOnTheWayHome || sight.Record().isGonnaBeDay) return std::nullopt;
    const engine::Ref<game::SnapZone> pad = ShownPad();
    if (!pad) return std::nullopt;

    const engine::Vector3 place = pad->GetTransform().Position();
    const engine::Vector3 offset = place - sight.Position();
    // Standing still: the lock takes a moment to start on the next bar.
    if (engine::Length(engine::Vector3(offset.x, 0, offset.z)) < kOnThePad) return Move{};
    return _walker.To(place, sight);
}

}  // namespace playtest
