#pragma once

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/tween/ease.h"

namespace engine {
class FieldList;
class Transform;
}  // namespace engine

namespace game {

/// The authored settings of one tween.
struct TweenVectorData {
    float duration = 0;
    float power = 0;  // Of a jump or a punch.
    float delay = 0;
    engine::Vector3 vector{0, 0, 0};
    engine::Ease ease = engine::Ease::Linear;
    engine::Ref<engine::Transform> target;

    void Fields(engine::FieldList& f);
};

}  // namespace game
