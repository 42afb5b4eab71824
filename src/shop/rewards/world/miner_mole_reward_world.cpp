/*
 * Extends the world reward with a second static event, through which a reward point sets the
 * body's turn and the target's depth. The level's data gives only the body's offset, so the two
 * sources never write the same value here.
 */
#include "shop/rewards/world/miner_mole_reward_world.h"

#include "digging/level/level_data_helper.h"
#include "digging/pets/mine_area_reward_point_adjuster.h"
#include "engine/world/transform.h"

namespace game {

void MinerMoleRewardWorld::Subscribe() {
    EffectSetterRewardItemWorld::Subscribe();
    if (_pointSubscribed) return;
    _pointSubscribed = true;
    MineAreaRewardPointAdjuster::OnMineAreaRewardPointAdjusted.Add(this, &MinerMoleRewardWorld::OnPointAdjusted);
}

void MinerMoleRewardWorld::UnSubscribe() {
    EffectSetterRewardItemWorld::UnSubscribe();
    if (!_pointSubscribed) return;
    _pointSubscribed = false;
    MineAreaRewardPointAdjuster::OnMineAreaRewardPointAdjusted.Remove(this, &MinerMoleRewardWorld::OnPointAdjusted);
}

void MinerMoleRewardWorld::LoadLevelData() {
    if (!worldRefs || !LevelDataHelper::HasInstance()) return;
    worldRefs->GetTransform().SetLocalPosition(LevelDataHelper::CurrentLevelData().rewardLocalPosition);
}

void MinerMoleRewardWorld::OnPointAdjusted(const MoleRewardPointData& data) {
    if (worldRefs) worldRefs->GetTransform().SetLocalEulerAngles(data.rotation);
    if (!target) return;
    engine::Vector3 local = target->LocalPosition();
    // Only the depth is replaced: a target at (1, 2, 0) given a targetZ of 3 ends at (1, 2, 3).
    local.z = data.targetZ;
    target->SetLocalPosition(local);
}

}  // namespace game
