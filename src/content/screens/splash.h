#pragma once

namespace engine {
class SceneObject;
}

namespace game {
class ScreenFader;
class SplashCanvas;
}  // namespace game

namespace content {

// Each makes the object a canvas of its own.

/// The title over a prison at night, with a tunnel being dug under its wall as the loading bar.
game::SplashCanvas& BuildSplash(engine::SceneObject& object);
game::ScreenFader& BuildScreenFader(engine::SceneObject& object);

}  // namespace content
