#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/color32.h"
#include "engine/world/component.h"

namespace engine {

class Texture;

/// A layer of paint or dirt on a rectangle in its object's XZ plane, which brushes erase. It becomes the texture of
/// the MeshRenderer on its object, which should show a plane mesh of the same size with a transparent material.
class PaintableTexture : public Component {
public:
    // Authored.
    Vector2 size{1.0f, 1.0f};  ///< Along X and Z, around the object's origin.
    int resolution = 128;      ///< Cells along the longer side.
    /// What a fully covered layer looks like, stretched over it; plain white when empty.
    std::shared_ptr<Texture> pattern;

    Color color{1.0f, 1.0f, 1.0f, 1.0f};  ///< What clearing and fading lead to. Its alpha is the cover.

    /// Makes the grid, filled with `color`, unless it exists. Brushes ignore the layer until then.
    void Activate();
    bool IsActivated() const { return _texture != nullptr; }
    void Clear();
    /// Moves every cell's channels towards `color` by at most `amount`.
    void FadeTowardsColor(float amount);
    /// Erases what an ellipsoid with these half axes touches on its way between two points, all in world space.
    void Erase(Vector3 from, Vector3 to, const glm::mat3& halfAxes);

    /// The share of cells that are less than half covered.
    float CleanShare() const;
    std::shared_ptr<Texture> ShownTexture() const { return _texture; }

private:
    friend class PaintSphere;

    void OnEnable() override;
    void OnDisable() override;

    /// The texture's pixels, taken for editing, and the pattern's, for a run of cell changes.
    struct Cells {
        std::span<Color32> pixels;
        int width = 0;
        int height = 0;
        std::span<const Color32> pattern;
        int patternWidth = 0;
        int patternHeight = 0;
    };
    Cells Edit();
    void SetCell(int index, const Color& value);
    void SetCell(const Cells& cells, int index, const Color& value);

    inline static std::vector<PaintableTexture*> _enabledLayers;

    std::vector<Color> _cells;
    int _cleanCells = 0;
    std::shared_ptr<Texture> _texture;
};

/// Fades the PaintableTexture on its object towards that layer's colour.
class GradualFade : public Component {
public:
    float speed = 0.0f;  ///< Of a whole channel per second.

private:
    void OnFrame() override;
};

/// While enabled, measures the clean share of the PaintableTexture on its object at the end of each frame.
class ChangeCounter : public Component {
public:
    /// Raised by the first measurement after enabling, and by every one that differs from the last.
    Event<> onUpdated;

    float Ratio() const { return _ratio; }

private:
    void OnEnable() override;
    void OnAfterFrame() override;

    float _ratio = 0.0f;
    bool _hasReported = false;
};

/// A round brush that erases every paintable layer it touches, leaving no gaps however fast it is driven.
class PaintSphere : public Component {
public:
    float radius = 0.5f;  ///< In world units, whatever the object's scale.
    Vector3 scale{1.0f};  ///< Stretches the sphere along the object's axes.

private:
    void OnEnable() override;
    void OnFrame() override;

    std::optional<Vector3> _lastPosition;
};

}  // namespace engine
