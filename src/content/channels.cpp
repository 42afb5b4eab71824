/*
 * Hands out named void events from the asset registry and hooks listener components to them, so
 * that raiser and listener need share only a name.
 */
#include "content/channels.h"

#include "engine/world/scene_object.h"

namespace content {

game::VoidEvent& Channel(std::string_view name) {
    return engine::Assets::Define<game::VoidEvent>(name, [](game::VoidEvent&) {});
}

game::VoidCallbackList& Listen(engine::SceneObject& object, std::string_view channel) {
    auto& listener = object.AddComponent<game::VoidEventListener>();
    listener.gameEvent = Channel(channel);
    return listener.responseCallbacks;
}

}  // namespace content
