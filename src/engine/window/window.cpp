#include "engine/window/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "engine/window/input_feed.h"
#include "engine/window/quit_signals.h"
#include "engine/world/world.h"

namespace engine {
namespace {

constexpr int kUsualRefreshRate = 60;
constexpr int kSmallestSide = 120;
/// Leaves room for the title bar when the window has to shrink to fit.
constexpr float kShareOfDisplay = 0.92f;
/// Sleeping ends this early, so that where there is a vertical sync, it sets the pace.
constexpr double kShareOfPeriod = 0.98;

bool HasVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

[[noreturn]] void Fail(std::string_view what) { throw WindowError(fmt::format("{}: {}", what, SDL_GetError())); }

SDL_Point SizeThatFits(const WindowOptions& options) {
    SDL_Rect room{};
    if (options.offscreen || SDL_GetDisplayUsableBounds(0, &room) != 0) return {options.width, options.height};
    const float fit = std::min(static_cast<float>(room.w) / options.width, static_cast<float>(room.h) / options.height);
    const float scale = fit < 1.0f ? fit * kShareOfDisplay : 1.0f;
    return {static_cast<int>(options.width * scale), static_cast<int>(options.height * scale)};
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The window only receives finished pictures.

    const SDL_Point size = SizeThatFits(options);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("Cannot open a window with OpenGL ES 3");
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3 is not available");
    return context;
}

}  // namespace

/// Shows the world at its own point of each frame, before the end-of-frame waits change it.
class Window::Presenter : public System {
public:
    Window* window = nullptr;

private:
    void Run(Phase phase) override {
        if (phase == Phase::Draw && window) window->Present();
    }
};

Window::Video::Video(bool offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!HasVariable("SDL_VIDEODRIVER")) {
        // Naming the drivers keeps SDL from falling back on one that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, HasVariable("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    if (!offscreen) SDL_InitSubSystem(SDL_INIT_JOYSTICK);  // Only for rumble, which may go without.
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const WindowOptions& options)
    : _video(options.offscreen),
      _window(OpenWindow(options), SDL_DestroyWindow),
      _context(OpenContext(_window.get()), SDL_GL_DeleteContext),
      _graphics(std::make_unique<Graphics>()) {
    MeasureScreen();
}

Window::~Window() = default;

void Window::Run(World& world) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    QuitSignals::Catch();
    World::Get<Presenter>().window = this;
    Clock::time_point last = Clock::now();
    for (HandleEvents(world); !world.QuitRequested() && !QuitSignals::Received(); HandleEvents(world)) {
        const Clock::time_point now = Clock::now();
        world.Step(static_cast<float>(Seconds(now - std::exchange(last, now)).count()));
        std::this_thread::sleep_until(now + Seconds(FramePeriod() * kShareOfPeriod));
    }
    World::Get<Presenter>().window = nullptr;
    world.Quit();
}

void Window::HandleEvents(World& world) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        FeedInput(event, *_window);
        if (event.type == SDL_QUIT) world.RequestQuit();
        if (event.type == SDL_APP_LOWMEMORY) world.SendLowMemory();
        if (event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: world.SetFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: world.SetFocus(false); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: MeasureScreen(); break;
        }
    }
}

void Window::MeasureScreen() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    Screen::SetSize(width, height);

    float dpi = 0.0f;
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &dpi, nullptr, nullptr) == 0;
    if (known && dpi > 0.0f) Screen::SetDpi(dpi);
}

void Window::Present() {
    if (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) return;
    _graphics->DrawFrame();
    _graphics->CopyToWindow();
    SDL_GL_SwapWindow(_window.get());
}

double Window::FramePeriod() {
    const int target = Quality().targetFrameRate;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    const int refreshRate = mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;

    // In step with the display, a frame lasts whole refreshes; anything else would judder.
    int interval = std::max(Quality().vSyncCount, 0);
    if (interval > 0 && target > 0) interval = std::max(interval, (refreshRate + 1) / target);
    if (std::exchange(_swapInterval, interval) != interval) SDL_GL_SetSwapInterval(interval);

    if (interval > 0) return static_cast<double>(interval) / refreshRate;
    return 1.0 / (target > 0 ? target : refreshRate);
}

}  // namespace engine
