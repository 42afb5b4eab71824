// The VIP who is let in for a reward walks in by the VIPs' door, and takes the next bed once he is claimed.

#include "content/economy/upgrades.h"
#include "content/scenes/infirmary/infirmary.h"
#include "content/scenes/infirmary/infirmary_plan.h"
#include "content/shop/walking_rewards.h"
#include "engine/engine.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "shop/rewards/walkers/infirmary_vip_customer_setter.h"
#include "shop/rewards/world/moving_reward_point.h"

namespace content {

using namespace infirmary_plan;

void AddInfirmaryVipReward(InfirmaryLevel& infirmary) {
    engine::SceneObject& root = infirmary.scene.Add("VipReward");
    // Just inside the door, where the navigation mesh begins.
    auto& start = root.AddChild("VipRewardStart", kVipDoor + Vector3(1.4f, 0, -0.6f))
                      .AddComponent<game::MovingRewardPointAdder>();
    start.id = Id(kVipPatientRewardId);
    auto& setter = root.AddComponent<game::InfirmaryVipCustomerSetter>();
    setter.idHolder = Id(kVipPatientRewardId);
    setter.dequeueHandler = infirmary.dequeueHandler;
    setter.brain = VipPatientTemplate();
    setter.path = infirmary.vipChairs;
    setter.appearanceAttributeGroup = RewardVipLook();
}

}  // namespace content
