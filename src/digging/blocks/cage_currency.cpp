/*
 * Spills a cage's coins with physics, then flies them to the player and pays one sum. PayOut sets
 * the pace while each coin flies on its own tween, so the payment goes by the clock and does not
 * wait for the coins to report. The sum comes from the remote configuration, not from the number
 * of coins.
 */
#include "digging/blocks/cage_currency.h"

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "engine/world/scene_object.h"
#include "foundation/levels/level_references.h"
#include "foundation/remote/remote_manager.h"
#include "idle/economy/idle_inventory.h"
#include "presentation/audio/sound_manager.h"

namespace game {

using engine::Random;
using engine::Ref;

void CageCurrency::AddForce(engine::Vector3 force) {
    // A kinematic body ignores forces, so this has to come first.
    rigid->isKinematic = false;
    rigid->AddForce(force);
}

void CageCurrency::MoveTo(engine::Transform& target, float offsetY, float moveDuration, float delay,
                          engine::Ease ease) {
    StartRoutine(Fly(target, offsetY, moveDuration, delay, ease));
}

engine::Routine CageCurrency::Fly(Ref<engine::Transform> target, float offsetY, float moveDuration, float delay,
                                  engine::Ease ease) {
    co_await engine::Seconds(delay);
    GetTransform().SetParent(&*target);
    // The move is local to the new parent, so the coin keeps up with a target that moves.
    engine::tween::LocalMove(GetTransform(), {0, offsetY, 0}, moveDuration)
        .Ease(ease)
        .OnStart(this, [this] { LeavePhysics(); })
        .OnComplete(this, [this] { engine::Destroy(GetObject()); });
}

// Otherwise gravity and collisions would pull against the tween.
void CageCurrency::LeavePhysics() {
    rigid->isKinematic = true;
    col->SetEnabled(false);
}

// Takes the id by value, because the routine goes on after the caller's string may be gone.
engine::Routine CageCurrencyContainer::PayOut(std::string id) {
    // One roll scales all three axes: with a `randomForce` of (2, 0, 4), a roll of 0.5 adds (1, 0,
    // 2), so the coins scatter along a line.
    for (const Ref<CageCurrency>& coin : cageCurrencies)
        coin->AddForce(force + randomForce * Random::Range(-1.0f, 1.0f));
    co_await engine::Seconds(taskDuration);

    for (const Ref<CageCurrency>& coin : cageCurrencies) {
        coin->MoveTo(*LevelReferences::Instance()->playerFollower, offsetY, moveDuration,
                     Random::Range(moveDelay.x, moveDelay.y), ease);
    }
    // With the default times, the sound comes 1.5 seconds after the flights are ordered and the
    // money at 2, when even a coin with the longest delay has had its time.
    co_await engine::Seconds(moveDuration + moveDelay.y / 2);
    SoundManager::Instance()->PlaySound("money");
    co_await engine::Seconds(moveDelay.y / 2);
    IdleInventory::EarnCurrency(RemoteManager::Config().currencyBlockData.GetCurrencyAmount(id), currency);
}

void CageCurrencyContainer::FindCageCurrencies(const engine::SceneObject& root) {
    cageCurrencies = root.GetComponentsInChildren<CageCurrency>(engine::Inactive::Include);
}

void CageCurrencyContainer::RandomizeRotation(engine::Vector3 rotation, bool startZero) {
    for (const Ref<CageCurrency>& coin : cageCurrencies) {
        // Without `startZero`, repeated calls add to the turns already made.
        engine::Vector3 angles = startZero ? engine::kZero : coin->GetTransform().LocalEulerAngles();
        for (int axis = 0; axis < 3; ++axis) angles[axis] += Random::Range(-rotation[axis], rotation[axis]);
        coin->GetTransform().SetLocalEulerAngles(angles);
    }
}

}  // namespace game
