#include <benchmark/benchmark.h>

#include "content/art/character/character_rig.h"
#include "engine/animation/animator.h"
#include "engine/world/scene_object.h"
#include "engine/world/world.h"

namespace content {
namespace {

/// 30 people, each blending two gaits, which is the dearest thing that they do for long.
void AnimatedCrowd(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 30; ++i) {
        AddCharacter(engine::SceneObject::Create("Inmate"), InmateLook(i)).animator->SetFloat("Magnitude", 0.7f);
    }
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(AnimatedCrowd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace content
