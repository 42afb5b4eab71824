/*
 * Keeps the end of a behaviour going by replaying its last clip and waiting out its length each
 * time.
 */
#include "prison/npc/behaviour_loop.h"

#include "idle/characters/character_animator.h"
#include "presentation/animation/behaviour_animations_asset.h"

namespace game {

engine::Routine LoopLastClip(engine::Ref<CharacterAnimator> animator, BehaviourAnimationData data) {
    // The flag is read between plays, so clearing it lets the current wait run out first. An empty
    // chain ends at once.
    while (animator->isLooping && !data.animationChain.empty()) {
        const engine::AnimationClip& clip = *data.animationChain.back();
        animator->SetBehavioursAnimation(clip, data.animationLayerId, AccessoryType::None);
        co_await engine::Seconds(CharacterAnimator::GetClipLength(clip, data.speed));
    }
}

}  // namespace game
