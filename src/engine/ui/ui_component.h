#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Graphic;

/// What an object of a canvas inherits from those above it.
struct UiContext {
    Matrix4 worldToCanvas{1};
    Color tint;
    bool grey = false;
    bool blocksTouches = true;
    std::optional<Rect> clip;  ///< In the canvas's space.
};

/// A component that lives on a rectangle of a canvas.
class UiComponent : public Component {
public:
    UiComponent() : UiComponent(Kind::Plain) {}

    // As casts, but cheap enough for the canvases' walks, which ask them of every interface component.
    bool IsCanvas() const { return _kind == Kind::Canvas; }
    Graphic* AsGraphic();

    /// Its object's rectangle, which is added if there is none.
    UiRect& GetRect() const;

    /// Changes how its object and all below it are drawn and hit.
    virtual void Affect(UiContext&) const {}

protected:
    enum class Kind : uint8_t { Plain, Graphic, Canvas };
    explicit UiComponent(Kind kind) : _kind(kind) {
        executionOrder = kEngineOrder;
        _uiComponent = this;
    }

private:
    mutable Ref<UiRect> _rect;
    Kind _kind;
};

/// Fades all below it as one, and can keep it from being used or touched. The three are independent.
class CanvasGroup : public UiComponent {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Whether the controls below it respond.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When false, touches pass through all below it.
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

private:
    void Affect(UiContext& context) const override;

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksTouches = true;
};

/// Cuts off what lies outside its rectangle, for drawing and for touches.
class ClipMask : public UiComponent {
    void Affect(UiContext& context) const override;
};

}  // namespace engine
