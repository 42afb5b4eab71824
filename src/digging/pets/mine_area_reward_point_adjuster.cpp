/*
 * When the slot is taken, moves this object to the target's position plus an offset, held inside a
 * box.
 */
#include "digging/pets/mine_area_reward_point_adjuster.h"

#include "engine/world/transform.h"
#include "foundation/utilities/slot_controller.h"
#include "prison/player/player_brain.h"

namespace game {

void MineAreaRewardPointAdjuster::OnEnable() { slot->onOccupied.Add(this, &MineAreaRewardPointAdjuster::OnOccupied); }

void MineAreaRewardPointAdjuster::OnDisable() {
    if (slot) slot->onOccupied.RemoveAll(this);
}

void MineAreaRewardPointAdjuster::OnOccupied() {
    const MoleRewardPointData& data = moleTransformData->GetData(brain->RigidbodyConstraint()).rewardPointData;
    engine::Vector3 point = target->Position() + data.offset;
    // Each axis is limited on its own: with x from -2 to 2, 3.5 becomes 2 while y and z keep their
    // values.
    for (int axis = 0; axis < 3; ++axis) point[axis] = engine::Clamp(point[axis], data.min[axis], data.max[axis]);
    GetTransform().SetPosition(point);
    // Raised after the move, so listeners find the point in place.
    OnMineAreaRewardPointAdjusted.Raise(data);
}

}  // namespace game
