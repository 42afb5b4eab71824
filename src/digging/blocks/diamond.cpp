/*
 * Spins a prize in place and, once collected, flies it to the player, pays and hides it. The idle
 * spin has no end of its own, so DoCollect kills it before one sequence takes over turn, ground
 * path and height together. The end of that sequence runs the callback and then Pay.
 */
#include "digging/blocks/diamond.h"

#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"
#include "engine/world/scene_object.h"
#include "foundation/levels/level_references.h"
#include "idle/economy/idle_inventory.h"

namespace game {

namespace tween = engine::tween;

void Diamond::StartIdle() {
    tween::Rotate(GetTransform(), {0, 540, 0}, 2, engine::Turn::Beyond360)
        .Ease(engine::Ease::Linear)
        .Loops(engine::Tween::kForever);
}

void Diamond::DoCollect(std::function<void()> onComplete) {
    constexpr float kFlight = 1.5f;
    engine::Transform& transform = GetTransform();
    engine::Transform& player = *LevelReferences::Instance()->playerTransform;
    // The endless spin would otherwise keep turning the transform against the sequence.
    tween::KillOf(transform);
    model->GetTransform().SetLocalEulerAngles({270, 0, 0});
    trail->emitting = true;
    // From here on local positions are relative to the player, so the moves to (0, 1, 0) reach him
    // even if he walks on.
    transform.SetParent(&player);

    const engine::Quaternion facing =
        engine::LookRotation(player.Position() - transform.Position()) * engine::Euler(90, 0, 0);
    tween::NewSequence(&transform)
        .Append(tween::Rotate(transform, engine::EulerAngles(facing), kFlight, engine::Turn::Beyond360)
                    .Ease(engine::Ease::Linear))
        .Insert(0, tween::LocalMoveX(transform, 0, kFlight).Ease(XZtween))
        .Insert(0, tween::LocalMoveY(transform, 1, kFlight).Ease(heightTween))
        .Insert(0, tween::LocalMoveZ(transform, 0, kFlight).Ease(XZtween))
        .OnComplete(this, [this, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            Pay();
        });
}

void Diamond::Pay() {
    IdleInventory::EarnDiamond(amount);
    // Only the model goes at once. The root stays active for another 0.35 seconds, so that
    // whatever else hangs on it shrinks away.
    model->SetActive(false);
    tween::Scale(GetTransform(), 0.0f, 0.35f).OnComplete(this, [this] { GetObject().SetActive(false); });
}

}  // namespace game
