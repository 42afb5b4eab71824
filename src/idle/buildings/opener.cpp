/*
 * Picks which durations and extras the shared item animation gets, and tells listeners when a
 * showing has ended. Hiding passes an empty callback, so onFinishOpenings is raised by showings
 * alone.
 */
#include "idle/buildings/opener.h"

namespace game {

void BaseOpener::ShowObjects(bool animated, OpenerMethod openerMethod,
                             engine::Ref<engine::ParticleSystem> dirtyPoofParticle, const Objects& transformJumpObjects,
                             const Objects& objects) {
    // The callback holds its own reference and tests it on arrival, because the animation can end
    // long after this call has returned.
    const auto finish = [self = engine::Ref<BaseOpener>(this)] {
        if (self) self->onFinishOpenings.Raise();
    };
    if (openerMethod == OpenerMethod::TransformUpRotate) {
        ItemAnimation::ShowObjects(animated, canRandomizeDuration, showItemDurationJumpObject, finish, openerMethod,
                                   dirtyPoofParticle, transformJumpObjects, objects);
    } else {
        // The particle and jump objects are dropped here, even if the caller passed some.
        ItemAnimation::ShowObjects(animated, canRandomizeDuration, showItemDuration, finish, openerMethod, {}, {},
                                   objects);
    }
}

void BaseOpener::HideObjects(bool animated, const Objects& objects) {
    ItemAnimation::HideObjects(animated, canRandomizeDuration, showItemDuration, {}, objects);
}

}  // namespace game
