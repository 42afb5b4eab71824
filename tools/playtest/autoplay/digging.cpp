/*
 * Picks the stick direction and the button for a player in the mine. Consider looks up the first
 * standing block of the current cell, steers towards it and holds the dig button on the way. With
 * no block left it makes for the next cell's shaft, or in the last cell for the end of the pipe.
 * _lastSwingOrPress lasts from one call to the next, so that a stalled dig can let go of the
 * button.
 */
#include "digging.h"

#include "content/scenes/prison/floor_plan.h"
#include "digging/blocks/block.h"
#include "digging/level/prison_level.h"
#include "digging/level/prison_level_controller.h"
#include "digging/mining/mine_controller.h"
#include "engine/engine.h"
#include "foundation/saving/persist_data.h"
#include "presentation/costs/multiple_currency_button.h"
#include "prison/player/player_brain.h"
#include "sight.h"

namespace playtest {
namespace {

namespace plan = content::plan;
using engine::Vector2;
using engine::Vector3;

// The mine is seen from the side, and the tunnel leads to the right.
constexpr Vector2 kOnward{1, 0};
constexpr Vector2 kUp{0, 1};
/// The rim of a shaft is above this.
constexpr float kBelowTheRim = -0.25f;
/// A rest lets go of the dig button, which then has to be pressed anew.
constexpr double kPatience = 0.8;

/// Of the area that leads on from this cell.
engine::Ref<game::Block> NextBlock(int cell) {
    // Several stages may share an area, so the search goes on past one with nothing left standing.
    // List order, not distance, decides which block comes first.
    for (const game::StageData& stage : game::PrisonLevelController::Instance()->prisonLevel->blockStagePairs) {
        if (stage.areaIndex != cell) continue;
        for (const auto& block : stage.blocks) {
            if (block && block->GetObject().ActiveSelf() && !block->IsDestroyed()) return block;
        }
    }
    return {};
}

bool IsInShaft(Vector3 position, int cell) { return std::abs(position.x - plan::ShaftX(cell)) < plan::kShaftWidth; }

/// From a shaft or its rim down to the tunnel, and along that.
Vector2 StickTowards(const Sight& sight, float x) {
    const Vector3 position = sight.Position();
    if (sight.Player().InLadder() || position.y > plan::kTunnelCeilingY) return -kUp;
    // Steers in proportion within half a unit and at full tilt beyond it: 0.25 off gives 0.5. A
    // target at a smaller x gives a stick along kOnward.
    return kOnward * engine::Clamp(2 * (position.x - x), -1.0f, 1.0f);
}

Vector2 StickUpShaft(const Sight& sight, int cell) {
    const Vector3 position = sight.Position();
    if (!IsInShaft(position, cell)) return StickTowards(sight, plan::ShaftX(cell));
    if (sight.Player().InLadder()) return kUp;
    // Rising and centring at once gives at most 0.7 each way, about 0.99 in length, which stays
    // within a unit stick.
    return (kUp + kOnward * engine::Clamp(2 * (position.x - plan::ShaftX(cell)), -1.0f, 1.0f)) * 0.7f;
}

Move ClimbOut(const Sight& sight, int cell) {
    const bool isOnRim = sight.Position().y > kBelowTheRim && !sight.Player().InLadder();
    if (!isOnRim || !IsInShaft(sight.Position(), cell)) return {.stick = StickUpShaft(sight, cell)};
    if (const auto exit = sight.Button("ExitButton")) return {.tap = exit};
    return {.stick = -kOnward};
}

engine::Ref<engine::SceneObject> WayThroughWall(const Sight& sight) {
    const auto buy = sight.Button("WallBuy");
    return buy && buy->GetComponentInParent<game::MultipleCurrencyButton>()->CanBuy() ? buy : sight.Button("WallAd");
}

}  // namespace

std::optional<Move> Digging::Consider(const Sight& sight) {
    if (!sight.Has("in_mine")) return std::nullopt;
    const int cell = sight.Record().prisonLevelData.roomIndex;
    const engine::Ref<game::Block> block = NextBlock(cell);
    if (!block && cell + 1 < plan::kCellCount) return ClimbOut(sight, cell + 1);
    if (!block) return Move{.stick = StickTowards(sight, plan::Pipe().end.x)};
    // The check for blocks has to come first: with blocks left, the way home is this cell's own
    // shaft, and with none it is the next one's.
    if (sight.Has("countdown") || sight.Has("day") || sight.Record().isGonnaBeDay) return ClimbOut(sight, cell);
    if (const auto button = WayThroughWall(sight)) return Move{.tap = button};

    const Vector3 place = block->GetTransform().Position();
    const bool isOverhead = place.y > plan::kTunnelCeilingY && IsInShaft(place, cell + 1);
    return Move{.stick = isOverhead ? StickUpShaft(sight, cell + 1) : StickTowards(sight, place.x),
                .hold = DigButton(sight)};
}

engine::Ref<engine::SceneObject> Digging::DigButton(const Sight& sight) {
    // While mining, each call renews the time. After a last swing at 10.0 the button stays held
    // until 10.8; one call then returns nothing and restarts the time, and the next call presses
    // again.
    const bool isIdle = !sight.Player().mineController->IsMining();
    if (isIdle && sight.Now() < _lastSwingOrPress + kPatience) return sight.Button("DigButton");
    _lastSwingOrPress = sight.Now();
    return isIdle ? nullptr : sight.Button("DigButton");
}

}  // namespace playtest
