/*
 * Builds the tweens that carry items to their slots and bring the objects of a building in or out.
 * ApplyProduceMethod hands its tween back to the caller, whereas ShowObjects and HideObjects start
 * one motion per object and tie the callback to the last object in the list. Open takes the
 * current scale and height as the end of a motion, so both must be right before an object is
 * shown.
 */
#include "idle/flights/item_animation.h"

#include "engine/engine.h"
#include "engine/render/particle_system.h"

namespace game {

namespace {

using engine::Ease;
namespace tween = engine::tween;

constexpr float kSunkHeight = -1;
constexpr float kSinkDuration = 0.3f;

/// The object hops up with a tilt, and what lies in wait appears as it lands. The result is the rise alone.
engine::Tween Hop(engine::Transform& object, float duration, engine::Ref<engine::ParticleSystem> poof,
                  const ItemAnimation::Objects& revealed) {
    // The particles and the list are captured by value, because this runs long after Hop has
    // returned.
    const auto land = [poof, revealed] {
        if (poof) poof->Play();
        for (const auto& each : revealed) each->SetActive(true);
    };
    const auto fall = [&object, duration, land] {
        tween::Rotate(object, engine::kZero, duration).Ease(Ease::InCirc);
        // The relative -1 undoes the rise of 1: an object at height 2 goes up to 3 and lands at 2
        // again.
        tween::MoveY(object, -1, duration).Relative().Ease(Ease::InCirc).OnComplete(land);
    };
    const auto tilt = [&object, duration] { tween::Rotate(object, {0, 0, 350}, duration).Ease(Ease::OutCirc); };
    return tween::MoveY(object, 1, duration).Relative().Ease(Ease::OutCirc).OnStart(tilt).OnComplete(fall);
}

/// Empty for Custom.
engine::Tween Open(engine::Transform& object, OpenerMethod method, float duration, float delay,
                   engine::Ref<engine::ParticleSystem> poof, const ItemAnimation::Objects& revealed) {
    if (method == OpenerMethod::Custom) return {};

    // Read before the tweens are built, since they start the object from another scale and height
    // and must end at these.
    const engine::Vector3 scale = object.LocalScale();
    const float height = object.LocalPosition().y;
    const engine::Sequence opening = tween::NewSequence(&object);
    const auto growFrom = [&](engine::Vector3 start) { return tween::Scale(object, scale, duration).From(start); };
    switch (method) {
        case OpenerMethod::ScaleUp: return opening.Append(growFrom(engine::kZero).Ease(Ease::OutQuint).Delay(delay));
        case OpenerMethod::ScaleUpDown:
            // The move takes 0.3 whatever the duration, so the sequence lasts as long as the
            // longer part. With a duration of 0.5 and a delay of 0.1, the move ends at 0.4 and the
            // growth at 0.6.
            return opening.Append(growFrom(engine::kZero).Ease(Ease::OutBack).Delay(delay))
                .Join(tween::LocalMoveY(object, height, kSinkDuration)
                          .From(kSunkHeight)
                          .Ease(Ease::OutBack)
                          .Delay(delay));
        case OpenerMethod::ScaleUpAtY:
            // A scale of (1, 2, 1) starts at (0.8, 0.1, 0.8), nearly full width but flat. The
            // delay has no effect on this method.
            return opening.Append(growFrom(scale * engine::Vector3(0.8f, 0.05f, 0.8f)).Ease(Ease::OutQuint));
        // A duration of 0.5 gives a rise of 1 and then a fall of 1. The sequence holds the rise
        // alone, so it completes as the fall begins.
        default: return opening.Append(Hop(object, 2 * duration, poof, revealed));
    }
}

}  // namespace

engine::Tween ItemAnimation::ApplyProduceMethod(engine::Transform& item, engine::Vector3 localPosition, float duration,
                                                ProduceMethod produceMethod, bool autoRotate, bool doHide) {
    tween::KillOf(item);
    engine::Sequence flight;
    switch (produceMethod) {
        // The item is in place at once and only its scale is animated; `autoRotate` and `doHide`
        // play no part.
        case ProduceMethod::InPlace:
            item.SetLocalPosition(localPosition);
            item.SetLocalRotation(engine::kIdentity);
            return tween::Scale(item, item.LocalScale(), duration).From(engine::kZero);
        case ProduceMethod::JumpOut:
            flight = tween::NewSequence(&item);
            flight.Append(tween::LocalJump(item, localPosition, 1, 1, duration).Ease(Ease::Linear));
            if (doHide) flight.Join(tween::Scale(item, 0.0f, duration).Ease(Ease::InBack));
            break;
        case ProduceMethod::LocalMove:
        case ProduceMethod::Custom:
            flight = tween::NewSequence(&item);
            flight.Append(tween::LocalMove(item, localPosition, duration).Ease(Ease::Linear));
            break;
    }
    // Joined with the same duration, so that the item is level with its parent just as it arrives.
    if (flight && autoRotate) flight.Join(tween::LocalRotate(item, engine::kZero, duration).Ease(Ease::Linear));
    return flight;
}

void ItemAnimation::ShowObjects(bool animated, bool canRandomizeDuration, float showItemDuration,
                                std::function<void()> onComplete, OpenerMethod openerMethod,
                                engine::Ref<engine::ParticleSystem> dirtyPoofParticle,
                                const Objects& transformJumpObjects, const Objects& objects) {
    if (!animated) {
        for (const auto& object : objects) object->SetActive(true);
        return;
    }

    Objects hidden = objects;
    // Objects that are already active are dropped, so that they do not play their opening again.
    std::erase_if(hidden, [](const auto& object) { return object->ActiveSelf(); });
    // No opening tween is made in this case, so the callback is raised here.
    if (hidden.empty() && onComplete) onComplete();

    engine::Tween last;
    for (const auto& object : hidden) {
        object->SetActive(true);
        const float delay = canRandomizeDuration ? engine::Random::Range(0.05f, 0.25f) : 0;
        last = Open(object->GetTransform(), openerMethod, showItemDuration, delay, dirtyPoofParticle,
                    transformJumpObjects);
    }
    // Only the tween of the last object carries the callback, so it is raised once however many
    // objects come in.
    last.OnComplete(std::move(onComplete));
}

void ItemAnimation::HideObjects(bool animated, bool canRandomizeDuration, float hideItemDuration,
                                std::function<void()> onComplete, const Objects& objects) {
    if (!animated) {
        for (const auto& object : objects) object->SetActive(false);
        // Unlike ShowObjects, hiding without animation still raises the callback.
        if (onComplete) onComplete();
        return;
    }

    // The last object is recognised by its address in the list rather than by what it refers to,
    // so an object listed twice does not raise the callback twice.
    for (const auto& object : objects) {
        tween::Scale(object->GetTransform(), 0.0f, hideItemDuration).Ease(Ease::Linear);
        // The end of this move switches the object off, at 0.3 plus the delay, whether or not
        // `hideItemDuration` is longer.
        tween::LocalMoveY(object->GetTransform(), kSunkHeight, kSinkDuration)
            .Ease(Ease::OutBack)
            .Delay(canRandomizeDuration ? engine::Random::Range(0.1f, 0.35f) : 0)
            .OnComplete([object, then = &object == &objects.back() ? onComplete : nullptr] {
                object->SetActive(false);
                if (then) then();
            });
    }
}

}  // namespace game
