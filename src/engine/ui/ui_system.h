#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/ui/pointer_press.h"
#include "engine/world/system.h"

namespace engine {

class Canvas;
class Joystick;
class Layout;
class TextField;

/// Hands each frame's input to the controls, and lays the canvases out before they are drawn.
class UiSystem : public System {
public:
    // The enabled ones, which list themselves.
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Layout>> layouts;
    std::vector<Ref<KeyShortcut>> shortcuts;
    std::vector<Ref<Joystick>> joysticks;
    Ref<InputEventSystem> settings;
    /// While there is one, keys go to it alone.
    Ref<TextField> editedField;

    /// The enabled canvases in the order that they are drawn in: the overlays last, each part by sorting order, and
    /// else in the order that they were enabled in. The list lasts until the next call.
    const std::vector<Ref<Canvas>>& CanvasesInDrawingOrder();

private:
    void Run(Phase phase) override;
    void OnFocus(bool hasFocus) override;

    void Handle(const InputEvent& event);
    void Press(int pointer, Vector2 position);
    void Move(int pointer, Vector2 position);
    void Release(int pointer, bool mayClick);
    void PressKey(Key key);
    Vector2 KeyAxes() const;

    std::map<int, PointerPress> _presses;

    // What the canvases were sorted from, to sort again only when that has changed.
    std::vector<Ref<Canvas>> _sortedCanvases;
    std::vector<Ref<Canvas>> _unsortedCanvases;
    std::vector<std::pair<bool, int>> _canvasPlaces;
};

}  // namespace engine
