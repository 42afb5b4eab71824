#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace game {

/// How an item reaches its slot.
enum class ProduceMethod { InPlace, JumpOut, LocalMove, Custom };

/// How the objects of a building appear.
enum class OpenerMethod { ScaleUp, ScaleUpDown, ScaleUpAtY, TransformUpRotate, Custom };

/// The motions that items and buildings share. Every `onComplete` may be empty.
namespace ItemAnimation {

using Objects = std::vector<engine::Ref<engine::SceneObject>>;

/// Replaces the item's tweens with its flight to a place in its parent.
engine::Tween ApplyProduceMethod(engine::Transform& item, engine::Vector3 localPosition, float duration,
                                 ProduceMethod produceMethod, bool autoRotate, bool doHide);

/// Brings the inactive objects in, up to the scale and height that they have now. `onComplete` follows the last of
/// them, so it is not raised when nothing is animated or the method is Custom.
void ShowObjects(bool animated, bool canRandomizeDuration, float showItemDuration, std::function<void()> onComplete,
                 OpenerMethod openerMethod, engine::Ref<engine::ParticleSystem> dirtyPoofParticle,
                 const Objects& transformJumpObjects, const Objects& objects);

/// When animated, it leaves the objects at scale 0 and height -1.
void HideObjects(bool animated, bool canRandomizeDuration, float hideItemDuration, std::function<void()> onComplete,
                 const Objects& objects);

}  // namespace ItemAnimation

}  // namespace game
