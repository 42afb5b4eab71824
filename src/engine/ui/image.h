#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

struct Sprite;

enum class Fill { None, Horizontal, Vertical, Radial };

/// Shows a sprite in its rectangle, or plain colour without one. A sprite with a border is sliced: its corners keep
/// their size, which at 100 pixels per unit is one canvas unit for each pixel.
class Image : public Graphic {
public:
    /// From the left, from the bottom, or clockwise from the top.
    Fill fill = Fill::None;
    /// Fits an unsliced sprite inside the rectangle instead of stretching it.
    bool keepAspect = false;
    /// Enlarges a sliced sprite's corners.
    float cornerScale = 1;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? Clamp01(amount) : 0; }

private:
    void Paint(CanvasPainter& painter) const override;
    void PaintSliced(CanvasPainter& painter, const Sprite& sprite, Rect rect, const Rect& shown) const;
    void PaintRadial(CanvasPainter& painter, const Rect& rect, const Rect& uv) const;
    Rect FilledPart(Rect rect) const;

    std::shared_ptr<Sprite> _sprite;
    float _fillAmount = 1;
};

}  // namespace engine
