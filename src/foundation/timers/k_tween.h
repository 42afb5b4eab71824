#pragma once

#include <functional>

namespace engine {
class Transform;
}

/// Flights towards a target that may itself be moving. They run on the GameManager and cannot be stopped; one whose
/// object or target is destroyed ends without calling back.
namespace game::KTween {

void DoGlobalJump(engine::Transform& tr, engine::Transform& target, float duration, float jumpPower,
                  std::function<void()> onComplete);

/// Wanders about the target for the duration, up to power away, and then closes in.
void DoPerlinMove(engine::Transform& tr, engine::Transform& target, float duration, float speed, float power,
                  std::function<void()> onComplete);

}  // namespace game::KTween
