#pragma once

#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {
class GuardBrain;
}

namespace content {

/// Makes the object a guard with one of the event sets. His look is built when the level calls InitDefault.
game::GuardBrain& AddGuard(engine::SceneObject& object, std::string_view eventSet);

}  // namespace content
