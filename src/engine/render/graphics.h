#pragma once

#include <memory>

#include "engine/render/draw_counters.h"
#include "engine/render/texture.h"

namespace engine {

/// Draws the world. It needs a current GL context for all its life, so get it from a Window.
/// Drawing changes nothing in the world: a run is the same whether it is drawn or not.
class Graphics {
public:
    Graphics();
    ~Graphics();

    /// Draws the cameras that have textures, then the main camera and the overlay at the screen's size.
    void DrawFrame();
    /// Returns once the device has done all it was asked; for timing.
    void WaitUntilDrawn();
    /// Of the last frame drawn.
    const DrawCounters& Counters() const;

    /// Copies the last frame drawn to the window's back buffer.
    void CopyToWindow();
    /// Draws a frame and reads it back; save it with Texture::SavePng.
    Texture Capture();

private:
    class Pipeline;

    std::unique_ptr<Pipeline> _pipeline;
};

}  // namespace engine
