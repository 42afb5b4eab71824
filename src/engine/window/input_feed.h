#pragma once

struct SDL_Window;
union SDL_Event;

namespace engine {

/// Reports the mouse, finger, key or text in a window's event to the engine's input.
void FeedInput(const SDL_Event& event, SDL_Window& window);

}  // namespace engine
