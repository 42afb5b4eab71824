#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace game {

/// A developer tool: records where its rectangle is touched, and plays the stroke back as a finger.
class TouchCreator : public engine::UiComponent, public engine::PointerHandler {
public:
    std::vector<engine::Vector2> data;

    /// Plays the recording back, one position in each frame, and uses it up.
    void Test();

    static engine::InputEvent CreateTouch(engine::Vector2 position);

private:
    void OnPointerDown(const engine::PointerEvent& event) override { Add(event); }
    void OnPointerDrag(const engine::PointerEvent& event) override { Add(event); }
    void OnPointerUp(const engine::PointerEvent& event) override { Add(event); }
    void Add(const engine::PointerEvent& event);
    engine::Routine Replay();

    bool _addDisabled = false;
};

}  // namespace game
