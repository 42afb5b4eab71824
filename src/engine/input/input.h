#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace engine {

enum class Key { W, A, S, D, P, R, Up, Down, Left, Right, Space, Backspace, Delete, Home, End, Enter, Escape };

/// One thing the player did. Positions are screen pixels, y up.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp, Text };

    Type type = Type::PointerMove;
    int pointer = 0;
    Vector2 position{0.0f};
    float wheel = 0.0f;
    Key key = Key::Escape;
    std::string text{};
};

/// The window, or a test in its place, reports what the player does here; it takes effect in the next frame.
/// A press always lasts a frame at least, however soon its release follows.
namespace input {

/// Fingers have ids from 0 up.
inline constexpr int kMouse = -1;

void PressPointer(int pointer, Vector2 position);
void MovePointer(int pointer, Vector2 position);
void ReleasePointer(int pointer, Vector2 position);
/// Positive notches scroll towards the top.
void TurnWheel(Vector2 position, float notches);
/// Call it again for each repeat of a held key.
void PressKey(Key key);
void ReleaseKey(Key key);
void TypeText(std::string_view utf8);
/// Lets go of every pointer and key without clicking anything, as when the window loses the focus.
void ReleaseAll();

bool IsKeyHeld(Key key);
bool IsAnyPointerDown();

/// Makes what was reported since the last call this frame's input. The UI calls it once a frame.
std::span<const InputEvent> BeginFrame();

}  // namespace input
}  // namespace engine
