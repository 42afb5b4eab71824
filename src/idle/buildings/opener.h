#pragma once

#include "engine/world/component.h"
#include "idle/flights/item_animation.h"

namespace game {

/// How the objects of the building on the same scene object come and go.
class BaseOpener : public engine::Component {
public:
    using Objects = ItemAnimation::Objects;

    /// An animated showing is over.
    engine::Event<> onFinishOpenings;

    // Authored.
    float showItemDuration = 0.25f;
    /// For TransformUpRotate.
    float showItemDurationJumpObject = 0.25f;
    bool canRandomizeDuration = true;

    /// Only TransformUpRotate uses the particle and the jump objects.
    virtual void ShowObjects(bool animated, OpenerMethod openerMethod,
                             engine::Ref<engine::ParticleSystem> dirtyPoofParticle, const Objects& transformJumpObjects,
                             const Objects& objects);
    virtual void HideObjects(bool animated, const Objects& objects);

protected:
    BaseOpener() = default;
};

class DefaultOpener : public BaseOpener {};

}  // namespace game
