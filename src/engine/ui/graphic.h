#pragma once

#include <memory>

#include "engine/ui/ui_component.h"

namespace engine {

class CanvasPainter;
struct Material;

/// Something that a canvas draws and that pointers can hit: an image or a label.
class Graphic : public UiComponent {
public:
    Graphic() : UiComponent(Kind::Graphic) {}

    /// Whether pointers stop at its rectangle, however see-through it is.
    bool blocksTouches = true;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Its colour multiplies the graphic's, and its grey flag drains it. None is the plain look.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    virtual void Paint(CanvasPainter& painter) const = 0;

private:
    Color _color;
    std::shared_ptr<Material> _material;
};

inline Graphic* UiComponent::AsGraphic() { return _kind == Kind::Graphic ? static_cast<Graphic*>(this) : nullptr; }

}  // namespace engine
