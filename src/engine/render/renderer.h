#pragma once

#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/active_list.h"
#include "engine/render/material.h"
#include "engine/world/component.h"

namespace engine {

class Painter;

/// Base of the components that are drawn. One is drawn while it is enabled and its object is active.
class Renderer : public Component {
public:
    // Authored.
    bool castShadows = true;  ///< See-through surfaces never do.
    bool receiveShadows = true;
    int sortingOrder = 0;  ///< Among see-through things, higher is drawn later.
    /// Drawn among the overlay canvases, with its world position in screen pixels: for effects in popups.
    bool overlay = false;

    /// Wins over the named values and the main texture of this renderer's materials.
    MaterialProperties overrides;

    int MaterialCount() const { return static_cast<int>(_slots.size()); }
    /// The material in a slot, which other renderers may share. It is plain white until one is set.
    const MaterialPtr& SharedMaterial(int slot = 0) const { return _slots.at(slot).material; }
    /// The material in a slot, first swapped for a copy so that changing it changes no other renderer.
    const MaterialPtr& OwnMaterial(int slot = 0);
    /// Adds slots as needed.
    void SetMaterial(MaterialPtr material, int slot = 0);

    virtual Bounds WorldBounds() const = 0;
    /// Hands its geometry to the painter.
    virtual void Paint(Painter& painter) const = 0;

protected:
    explicit Renderer(bool lit);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Slot {
        MaterialPtr material;
        bool owned = false;
    };

    MaterialPtr _fallback;
    std::vector<Slot> _slots;
    ActiveList<Renderer> _listing;

    friend class ShadowMap;
    /// Nonzero and the same from frame to frame while its shadow stays the same.
    virtual std::size_t ShadowStamp() const { return 0; }
    std::size_t _lastShadowStamp = 0;
    int _framesUntilSettled = 0;
};

/// The most that the matrix stretches any of the three axes.
float MaxScale(const Matrix4& matrix);

}  // namespace engine
