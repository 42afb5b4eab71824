/*
 * Builds one crowded screen and times two things on it: a whole world step of 1/60 s with no input
 * or change from the benchmark, and the filling of a draw list by itself.
 */
#include <benchmark/benchmark.h>

#include "content/art/ui_kit.h"
#include "engine/world/world.h"

namespace content {
namespace {

/// Five counters and an open list of twelve upgrades: about 150 objects.
engine::Canvas& BuildBusyScreen() {
    const auto canvas = kit::ScreenCanvas(engine::SceneObject::Create("Hud"));
    kit::Joystick(canvas);
    const auto counters = kit::Column(canvas, "Counters").At(kit::align::kTopRight);
    for (const char* currency : {"money", "gold", "diamond", "key", "capsule"})
        kit::Counter(counters, currency, currency);

    const auto list = kit::ScrollColumn(kit::Popup(canvas, "Upgrades", "Upgrades").body, "List");
    // Six kit calls per pass, so the list alone takes 72.
    for (int i = 0; i < 12; ++i) {
        const auto row = kit::Row(kit::Card(list.content, "Upgrade"), "Row").Stretch();
        kit::Icon(row, "pickaxe");
        kit::PlainText(row, "Name", "Speed");
        kit::Bar(row, "Level").Flex();
        kit::TextButton(row, "Buy", "<icon=money> 450").Width(128);
    }
    return *canvas;
}

void IdleScreenFrame(benchmark::State& state) {
    engine::World world;
    BuildBusyScreen();
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(IdleScreenFrame)->Unit(benchmark::kMillisecond);

void ScreenDrawList(benchmark::State& state) {
    engine::World world;
    engine::Canvas& canvas = BuildBusyScreen();
    // The world steps once before timing and not again, so the loop measures FillDrawList without
    // the cost of a step.
    world.Step(1.0f / 60);
    engine::DrawList list;
    for (auto _ : state) {
        // The one list is reused, and emptied first so that no pass starts with the previous
        // pass's content.
        list.Clear();
        canvas.FillDrawList(list);
    }
}
BENCHMARK(ScreenDrawList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace content
