#pragma once

#include "engine/input/input.h"
#include "engine/ui/ui_component.h"

namespace engine {

struct PointerEvent {
    int pointer = 0;
    // In screen pixels.
    Vector2 position{0};
    Vector2 pressPosition{0};

    /// The position in a rectangle's own space.
    Vector2 LocalPoint(const UiRect& rect) const;
};

/// For components that hear of pointers. A press goes to the nearest object, from the graphic hit upwards, that has
/// an enabled one; all of that object's handlers then follow it to its end.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    /// The pressing pointer has left the object and all its children.
    virtual void OnPointerExit(const PointerEvent&) {}
    /// Follows every down, even if the handler was disabled, hidden or moved meanwhile.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After an up over the object that was pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// Otherwise a scroll view around it takes over a pointer that moves.
    virtual bool KeepsDrags() const { return false; }

protected:
    ~PointerHandler() = default;
};

/// Turns what pointers do on its object into events.
class PointerRelay : public UiComponent, public PointerHandler {
public:
    Event<const PointerEvent&> onDown, onDrag, onExit, onUp, onClick;

private:
    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnPointerDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(event); }
};

/// Lets a key stand in for a finger on its object, whenever a finger could reach it.
class KeyShortcut : public UiComponent {
public:
    Key key = Key::Space;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The settings by which pointers are turned into events. The one enabled last holds; without one the defaults do.
class InputEventSystem : public Component {
public:
    static constexpr float kDefaultDragThreshold = 10;

    /// How far a pointer moves, in canvas units, before a scroll view takes it for a drag.
    float dragThreshold = kDefaultDragThreshold;

private:
    void OnEnable() override;
};

}  // namespace engine
