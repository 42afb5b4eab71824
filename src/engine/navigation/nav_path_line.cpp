/*
 * While drawing is on, finds the path anew after the frame and hands its corners to a line
 * renderer.
 */
#include "engine/navigation/nav_path_line.h"

#include "engine/render/line_renderer.h"
#include "engine/world/transform.h"

namespace engine {

void NavPathLine::Draw() {
    _drawing = true;
    Redraw();
}

void NavPathLine::Stop() {
    _drawing = false;
    Redraw();
}

void NavPathLine::OnAfterFrame() {
    if (_drawing) Redraw();
}

void NavPathLine::Redraw() {
    if (!line) return;
    // This is how Stop wipes the line; a missing destination empties it too.
    if (!_drawing || !destination) return line->points.clear();
    const Transform& from = origin ? *origin : GetTransform();
    line->points = Navigation::CalculatePath(from.Position(), destination->Position(), filter).corners;
}

}  // namespace engine
