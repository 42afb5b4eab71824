/*
 * Gives out the nearest available slot and marks it occupied in the same step. When none is
 * available, GetClosestSlot frees every slot and tries once more; disabled slots stay disabled, so
 * defaultSlot is the answer only when that fails too.
 */
#include "foundation/utilities/slot_controller.h"

#include "engine/engine.h"
#include "foundation/extensions/distance_finder.h"

namespace game {

void BaseSlot::SetOccupied(bool occupied) {
    // Raises only on the change from free to occupied, so occupying twice or freeing stays silent.
    if (!std::exchange(_occupied, occupied) && occupied) onOccupied.Raise();
}

engine::Ref<BaseSlot> SlotController::GetClosestSlot(engine::Vector3 position) {
    if (const engine::Ref<BaseSlot> slot = OccupyClosest(position)) return slot;
    for (const engine::Ref<BaseSlot>& slot : slots) slot->SetOccupied(false);
    const engine::Ref<BaseSlot> slot = OccupyClosest(position);
    return slot ? slot : defaultSlot;
}

engine::Ref<BaseSlot> SlotController::OccupyClosest(engine::Vector3 position) {
    const auto closest =
        DistanceFinder::GetClosestItem(position, slots, [](engine::Ref<BaseSlot> slot) { return slot->IsAvailable(); });
    if (closest) closest->SetOccupied(true);
    return closest;
}

}  // namespace game
