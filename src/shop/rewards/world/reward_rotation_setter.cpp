/*
 * Each enabling restores the starting turn and begins one delayed tween; ending the previous one
 * first keeps two from turning the same part.
 */
#include "shop/rewards/world/reward_rotation_setter.h"

#include "engine/world/transform.h"

namespace game {

void RewardRotationSetter::OnEnable() {
    GetTransform().SetLocalRotation(quaternion);
    _turn.Kill();
    _turn = engine::tween::LocalRotate(GetTransform(), to, duration, engine::Turn::Beyond360)
                .Ease(engine::Ease::Linear)
                .Delay(kDelay)
                .Target(*this);
}

void RewardRotationSetter::OnDisable() { _turn.Kill(); }

}  // namespace game
