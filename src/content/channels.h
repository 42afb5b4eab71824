#pragma once

#include <string_view>

#include "foundation/events/event_listener.h"

namespace content {

/// The event channel of this name, shared by all who ask for it.
game::VoidEvent& Channel(std::string_view name);

/// Gives the object a listener to that channel, and returns its callbacks.
game::VoidCallbackList& Listen(engine::SceneObject& object, std::string_view channel);

}  // namespace content
