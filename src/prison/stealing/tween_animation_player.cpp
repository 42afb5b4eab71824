/*
 * Builds the tweens on first activation and keeps them, so later calls only resume or pause.
 */
#include "prison/stealing/tween_animation_player.h"

namespace game {

void TweenAnimationPlayer::SetActivity(bool state) {
    if (state && _tweens.empty()) {
        for (const auto& make : tweenAnimations) _tweens.push_back(make());
    }
    for (const engine::Tween& tween : _tweens) state ? tween.Resume() : tween.Pause();
}

}  // namespace game
