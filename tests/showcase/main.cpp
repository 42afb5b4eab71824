// The showcase in a real window. It prints what happens, for window_test.sh to follow.

#include <cstdio>

#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/ui/ui_probe.h"
#include "engine/window/quit_signals.h"
#include "engine/window/window.h"
#include "engine/world/world.h"
#include "showcase.h"

namespace {

void Print(const std::string& event) {
    // The button's place goes out before the event's own line, so a reader that waits for "popup"
    // already has it. Its height is flipped to count from the top: 200 in a window 720 high is
    // printed as 520.
    if (event == "popup") {
        const engine::Vector2 button = engine::ui::ScreenPointOf(*engine::SceneObject::Find("Claim"));
        fmt::print("button {:.0f} {:.0f}\n", button.x, static_cast<float>(engine::Screen::Height()) - button.y);
    }
    fmt::print("{}\n", event);
    // Output to a pipe is buffered, and the script would otherwise wait for lines not yet sent.
    std::fflush(stdout);
}

}  // namespace

int main() {
    engine::QuitSignals::Catch();
    engine::World world;
    engine::Window window({.title = "Showcase"});
    engine::Scenes::Register("Showcase", [](engine::Scene& scene) { showcase::Build(scene, Print); });
    world.Boot("Showcase");
    world.onQuitting.Add([] { Print("quit"); });
    engine::Dispatcher::Enqueue([] { Print("ready"); });
    window.Run(world);
    return engine::FaultCount();
}
