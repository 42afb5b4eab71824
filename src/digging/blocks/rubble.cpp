/*
 * Prepares and clears away the pieces of a broken block: how to slice it, a convex hull and a push
 * for each piece, then a shrink in two steps that leaves the piece inactive.
 */
#include "digging/blocks/rubble.h"

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "engine/world/scene_object.h"
#include "foundation/settings/dig_settings_data.h"

namespace game::rubble {

engine::SliceSettings Splinters(int amount, engine::Axis axis, float strength) {
    return {.amount = amount, .axis = axis, .strength = strength, .centerBias = 1, .innerMappingScale = 5};
}

void AddHull(engine::SceneObject& piece) {
    const auto existing = piece.GetComponent<engine::MeshCollider>();
    (existing ? *existing : piece.AddComponent<engine::MeshCollider>()).SetConvex(true);
}

void Throw(engine::Rigidbody& body, engine::Vector3 origin, const BlockSettings& settings) {
    // Forces do not move a kinematic body, so this has to come before the push.
    body.isKinematic = false;
    body.GetObject().SetLayer("FragmentPost");
    body.AddExplosionForce(settings.explosionForce, origin);
}

void ShrinkAway(engine::SceneObject& piece, const BlockSettings& settings) {
    // Runs only after the first shrink, when the caller's settings may be gone, so it copies the
    // values it needs. The piece is held by reference.
    const auto vanish = [&piece, ease = settings.destroyEase, seconds = settings.destroyDuration,
                         delay = settings.destroyDelayRandom] {
        engine::tween::Scale(piece.GetTransform(), 0.0f, seconds)
            .Ease(ease)
            .Delay(engine::Random::Range(delay.x, delay.y))
            .Id(piece)
            .OnComplete(&piece, [&piece] { piece.SetActive(false); });
    };
    // Ends an earlier tween under this piece's id, so that two tweens do not drive one scale.
    engine::tween::Complete(piece);
    engine::tween::Scale(piece.GetTransform(), settings.firstSmallScale, settings.firstSmallDuration)
        .Ease(settings.destroyEase)
        .Id(piece)
        .OnComplete(&piece, vanish);
}

}  // namespace game::rubble
