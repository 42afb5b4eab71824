/*
 * Lets a find tremble in its block, fall once released, then fly to the player and pay one unit.
 * ChangePhysicState starts the chain, Collect waits for a random time, and FlyToPlayer moves and
 * shrinks the piece with two tweens. The end of the shrinking calls Pay, which destroys the
 * object.
 */
#include "digging/blocks/gold_piece.h"

#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "engine/world/scene_object.h"
#include "foundation/levels/level_references.h"
#include "idle/economy/idle_inventory.h"
#include "presentation/audio/sound_manager.h"

namespace game {

using engine::Vector3;

void GoldPiece::OnEnable() { GetTransform().SetRotation(engine::Random::Rotation()); }

void GoldPiece::DoShake() {
    if (engine::Random::Range(0, 2) == 1) return;
    engine::tween::ShakePosition(GetTransform(), 0.5f, Vector3(0.0002f), 9, 0);
    engine::tween::ShakeRotation(GetTransform(), 0.5f, Vector3(5), 9, 0);
}

void GoldPiece::ChangePhysicState(bool state) {
    rb->isKinematic = !state;
    // The flag is never cleared, so a second release starts no second payment. Passing false later
    // makes the body kinematic again but does not call off the collection.
    if (state && !_collectStarted) StartRoutine(Collect());
}

engine::Routine GoldPiece::Collect() {
    _collectStarted = true;
    co_await engine::Seconds(engine::Random::Range(delay.x, delay.y));
    FlyToPlayer();
}

void GoldPiece::FlyToPlayer() {
    constexpr float kTakeOffDelay = 0.8f;
    const engine::Ref<engine::Transform> player = LevelReferences::Instance()->playerTransform;
    const engine::Ref<engine::Transform> piece = GetTransform();

    // It is the offset from the player that shrinks, so the piece finds him wherever he goes.
    const auto aim = [player] { return player->Position() + engine::kUp * 0.5f; };
    // The tween is tied to the player and may outlast the piece, so both functions test the
    // reference first.
    const auto getOffset = [piece, aim] { return piece ? piece->Position() - aim() : engine::kZero; };
    const auto setOffset = [piece, aim](Vector3 offset) {
        if (piece) piece->SetPosition(aim() + offset);
    };
    // Arrives 0.8 + 0.45 = 1.25 seconds from now, just before the shrinking ends at 0.8 + 0.5 =
    // 1.3 and pays. Changing one duration without the other could pay before the piece has
    // arrived.
    engine::tween::Vector(&*player, getOffset, setOffset, engine::kZero, 0.45f)
        .Ease(engine::Ease::InBack)
        .Delay(kTakeOffDelay);
    engine::tween::Scale(*piece, 0.0f, 0.5f).Ease(engine::Ease::InBack).Delay(kTakeOffDelay).OnComplete(this, [this] {
        Pay();
    });
}

void GoldPiece::Pay() {
    IdleInventory::EarnCurrency(1, currency);
    SoundManager::Instance()->PlaySound("gold");
    engine::Destroy(GetObject());
}

}  // namespace game
