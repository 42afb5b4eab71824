#include "engine/window/input_feed.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/window/clipboard.h"

namespace engine {
namespace {

/// From shares of the window, measured from its top left.
Vector2 ToScreen(float x, float y) { return Vector2(x, 1.0f - y) * Vector2(Screen::Width(), Screen::Height()); }

// The mouse counts in window units, which on a dense display are larger than pixels.
Vector2 MouseToScreen(SDL_Window& window, int x, int y) {
    int width = 1, height = 1;
    SDL_GetWindowSize(&window, &width, &height);
    return ToScreen((x + 0.5f) / width, (y + 0.5f) / height);
}

// By place on the keyboard, so that WASD is a cross in every layout.
std::optional<Key> ToKey(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_P: return Key::P;
        case SDL_SCANCODE_R: return Key::R;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) input::TypeText(Clipboard::Text());
    if (const std::optional<Key> key = ToKey(event.keysym.scancode))
        down ? input::PressKey(*key) : input::ReleaseKey(*key);
}

void FeedButton(const SDL_MouseButtonEvent& event, SDL_Window& window) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const auto report = event.state == SDL_PRESSED ? input::PressPointer : input::ReleasePointer;
    report(input::kMouse, MouseToScreen(window, event.x, event.y));
}

void FeedFinger(const SDL_TouchFingerEvent& event, void (*report)(int, Vector2)) {
    report(static_cast<int>(event.fingerId & std::numeric_limits<int>::max()), ToScreen(event.x, event.y));
}

}  // namespace

void FeedInput(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(event.button, window);
        case SDL_MOUSEMOTION:
            return input::MovePointer(input::kMouse, MouseToScreen(window, event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input::TurnWheel(MouseToScreen(window, event.wheel.mouseX, event.wheel.mouseY),
                                    event.wheel.preciseY);
        case SDL_FINGERDOWN: return FeedFinger(event.tfinger, input::PressPointer);
        case SDL_FINGERMOTION: return FeedFinger(event.tfinger, input::MovePointer);
        case SDL_FINGERUP: return FeedFinger(event.tfinger, input::ReleasePointer);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_TEXTINPUT: return input::TypeText(event.text.text);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input::ReleaseAll();
    }
}

}  // namespace engine
