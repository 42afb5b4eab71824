#pragma once

#include <string>
#include <utility>

#include "engine/world/scene_object.h"

namespace platform {

/// Puts a `View` on a new, inactive object of its own that outlasts scene loads, and lets the game's content give it
/// its look through `View::buildView`. The caller activates the object when the view is to show.
template <class View, class... Args>
View& CreateBuiltView(std::string name, Args&&... args) {
    engine::SceneObject& object = engine::SceneObject::Create(std::move(name), false);
    auto& view = object.AddComponent<View>(std::forward<Args>(args)...);
    if (View::buildView) View::buildView(view);
    object.SurviveLoads();
    return view;
}

}  // namespace platform
