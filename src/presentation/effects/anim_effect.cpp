/*
 * Turns play and reset into animator parameters, writing the speed first; in trigger mode a reset
 * leaves "Anim" alone.
 */
#include "presentation/effects/anim_effect.h"

#include "engine/animation/animator.h"

namespace game {

void AnimEffect::PlayEffect() {
    ApplySpeed();
    setBool ? animator->SetBool("Anim", true) : animator->SetTrigger("Anim");
}

void AnimEffect::ResetEffect() {
    ApplySpeed();
    if (setBool) animator->SetBool("Anim", false);
}

void AnimEffect::ApplySpeed() {
    if (setSpeed) animator->SetFloat("AnimSpeed", animSpeed);
}

}  // namespace game
