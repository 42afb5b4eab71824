#include "shop/rewards/effects/miner_mole_effect_setter.h"

#include "engine/world/transform.h"
#include "shop/rewards/base_reward_item.h"

namespace game {

// Neither the flags nor a timer: the mole stays for the rest of the level.
void MinerMoleEffectSetter::ApplyEffect(BaseRewardItem& item) {
    if (target) target->SetPosition(item.GetTransform().Position());
}

}  // namespace game
