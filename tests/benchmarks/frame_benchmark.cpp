/*
 * Times one world step under a large mixed load, to show what the engine's own bookkeeping costs
 * when the components do next to nothing.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/world/world.h"

namespace engine {
namespace {

class Idler : public Component {};

class Ticker : public Component {
    void OnFrame() override { _age += Time::Delta(); }

    float _age = 0;
};

// Never finishes: it is resumed, loops once and waits again.
Routine Spin() {
    for (;;) co_await NextFrame();
}

/// 10,000 idle components, 1,000 ticking ones, 500 routines that wake in every frame and 500 tweens.
void BusyFrame(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) SceneObject::Create("Idler").AddComponent<Idler>();
    for (int i = 0; i < 1000; ++i) {
        Ticker& ticker = SceneObject::Create("Ticker").AddComponent<Ticker>();
        // Even tickers get a routine and odd ones a tween, 500 of each. The tween loops for ever,
        // so the load does not shrink during the run.
        if (i % 2 == 0) {
            ticker.StartRoutine(Spin());
        } else {
            tween::Move(ticker.GetTransform(), kOne, 1).Loops(Tween::kForever, Loop::Yoyo);
        }
    }
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
