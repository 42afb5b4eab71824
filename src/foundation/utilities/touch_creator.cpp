/*
 * Records pointer positions and replays them through the engine's input as one press, a move per
 * frame and a release. Both halves share data, and _addDisabled keeps the replay from recording
 * itself.
 */
#include "foundation/utilities/touch_creator.h"

namespace game {

void TouchCreator::Test() {
    // Replay reads the front position before its loop, so an empty recording must not start it;
    // nor may a second replay run beside the first.
    if (!data.empty() && !_addDisabled) StartRoutine(Replay());
}

engine::InputEvent TouchCreator::CreateTouch(engine::Vector2 position) {
    return {.type = engine::InputEvent::Type::PointerDown, .pointer = 0, .position = position};
}

void TouchCreator::Add(const engine::PointerEvent& event) {
    if (!_addDisabled) data.push_back(event.position);
}

engine::Routine TouchCreator::Replay() {
    _addDisabled = true;
    engine::InputEvent touch = CreateTouch(data.front());
    engine::input::PressPointer(touch.pointer, touch.position);
    // Three positions give a press at the first, moves to all three over three frames, and a
    // release at the third.
    while (!data.empty()) {
        co_await engine::EndOfFrame();
        touch.position = data.front();
        data.erase(data.begin());
        engine::input::MovePointer(touch.pointer, touch.position);
    }
    engine::input::ReleasePointer(touch.pointer, touch.position);
    // The release arrives in the next frame, and must not be recorded either.
    co_await engine::EndOfFrame();
    _addDisabled = false;
}

}  // namespace game
