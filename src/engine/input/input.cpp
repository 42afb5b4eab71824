#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

namespace engine::input {
namespace {

using Type = InputEvent::Type;

struct Held {
    std::set<Key> keys;
    std::set<int> pointers;

    void Apply(const InputEvent& event) {
        switch (event.type) {
            case Type::PointerDown: pointers.insert(event.pointer); break;
            case Type::PointerUp:
            case Type::PointerCancel: pointers.erase(event.pointer); break;
            case Type::KeyDown: keys.insert(event.key); break;
            case Type::KeyUp: keys.erase(event.key); break;
            default: break;
        }
    }
};

std::deque<InputEvent> waiting;
std::vector<InputEvent> frameEvents;
Held reported;  // Counting the events that still wait.
Held current;

void Report(InputEvent event) {
    reported.Apply(event);
    waiting.push_back(std::move(event));
}

bool EndsPressOfThisFrame(const InputEvent& event) {
    return std::ranges::any_of(frameEvents, [&event](const InputEvent& earlier) {
        if (event.type == Type::PointerUp) return earlier.type == Type::PointerDown && earlier.pointer == event.pointer;
        return event.type == Type::KeyUp && earlier.type == Type::KeyDown && earlier.key == event.key;
    });
}

}  // namespace

void PressPointer(int pointer, Vector2 position) {
    Report({.type = Type::PointerDown, .pointer = pointer, .position = position});
}

void MovePointer(int pointer, Vector2 position) {
    if (reported.pointers.contains(pointer))
        Report({.type = Type::PointerMove, .pointer = pointer, .position = position});
}

void ReleasePointer(int pointer, Vector2 position) {
    Report({.type = Type::PointerUp, .pointer = pointer, .position = position});
}

void TurnWheel(Vector2 position, float notches) {
    Report({.type = Type::Wheel, .position = position, .wheel = notches});
}
void PressKey(Key key) { Report({.type = Type::KeyDown, .key = key}); }
void ReleaseKey(Key key) { Report({.type = Type::KeyUp, .key = key}); }
void TypeText(std::string_view utf8) { Report({.type = Type::Text, .text = std::string(utf8)}); }

void ReleaseAll() {
    const Held held = reported;
    for (const int pointer : held.pointers) Report({.type = Type::PointerCancel, .pointer = pointer});
    for (const Key key : held.keys) ReleaseKey(key);
}

bool IsKeyHeld(Key key) { return current.keys.contains(key); }
bool IsAnyPointerDown() { return !current.pointers.empty(); }

std::span<const InputEvent> BeginFrame() {
    frameEvents.clear();
    // The rest waits with a postponed release, so that the order is kept.
    while (!waiting.empty() && !EndsPressOfThisFrame(waiting.front())) {
        current.Apply(waiting.front());
        frameEvents.push_back(std::move(waiting.front()));
        waiting.pop_front();
    }
    return frameEvents;
}

}  // namespace engine::input
