/*
 * Turns the obstacles in reach into one local height, 0 when there are none.
 */
#include "foundation/interaction/jump_controller.h"

#include "engine/engine.h"

namespace game {

void JumpController::ChangeAction(bool state, bool animated) {
    // A tween still running would go on pulling the target towards the old height.
    engine::tween::KillOf(*jumpTarget);
    float height = 0;
    if (state) {
        for (const engine::Ref<JumpObstacle>& obstacle : items) height = std::max(height, obstacle->TargetY());
    }
    if (!animated) return jumpTarget->SetLocalPosition({0, height, 0});
    engine::tween::LocalMoveY(*jumpTarget, height, duration).Ease(engine::Ease::Linear);
}

}  // namespace game
