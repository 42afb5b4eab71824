#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace engine {

class Graphics;
class World;

/// There is no display or no OpenGL ES 3. The message is one line for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title;
    int width = 540;
    int height = 960;
    /// Draws without a display, for tests and screenshots.
    bool offscreen = false;
};

/// The one window, with the graphics that draw into it. It keeps Screen's size current.
class Window {
public:
    explicit Window(const WindowOptions& options);
    ~Window();

    Graphics& GetGraphics() { return *_graphics; }

    /// Runs the world in real time and shows it, until the window is closed, a quit signal comes or the world asks
    /// to quit. Then sends the world's quit callbacks.
    void Run(World& world);

private:
    class Presenter;

    /// Holds the video system up for as long as the members after it live.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void HandleEvents(World& world);
    void MeasureScreen();
    void Present();
    /// The least time between two frames, from the quality settings and the display.
    double FramePeriod();

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<Graphics> _graphics;
    int _swapInterval = -1;
};

}  // namespace engine
