#pragma once

#include "engine/navigation/navigation.h"
#include "engine/world/component.h"

namespace engine {

class LineRenderer;

/// Draws the walkable way from one object to another on the ground, and keeps it up to date as they move.
class NavPathLine : public Component {
public:
    Ref<LineRenderer> line;
    /// Where the way starts; this object when empty.
    Ref<Transform> origin;
    Ref<Transform> destination;
    NavFilter filter;

    void Draw();
    void Stop();
    bool IsDrawing() const { return _drawing; }

private:
    void OnAfterFrame() override;
    void Redraw();

    bool _drawing = false;
};

}  // namespace engine
