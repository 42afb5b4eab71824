/*
 * Times three uses of navigation on the same level: baking it whole, switching an obstacle on and
 * off, and walking a crowd through it. The random seed is fixed before the level is built, so each
 * benchmark meets the same obstacles.
 */
#include <benchmark/benchmark.h>

#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/world/scene_object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

void AddBox(Vector3 center, Vector3 size) {
    SceneObject& box = SceneObject::Create("Box");
    box.GetTransform().SetPosition(center);
    box.AddComponent<BoxCollider>().SetSize(size);
}

// Keeps within the ground, which reaches 35 units from the centre in x and 17.5 in z.
Vector3 Anywhere() { return {Random::Range(-34.0f, 34.0f), 0, Random::Range(-17.0f, 17.0f)}; }

/// A level of 70 by 35 units with a tunnel under it and 200 things in the way.
NavSurface& AddLevel() {
    Random::Seed(1);
    AddBox({0, -0.5f, 0}, {70, 1, 35});
    // The tunnel's floor: its top is at -6.35 + 0.5 = -5.85, well below the ground's top at 0, and
    // it is 2 units wide.
    AddBox({0, -6.35f, 11}, {70, 1, 2});
    // Raised by one, boxes 2 high stand on the ground. Odd ones are thin walls, even ones square
    // blocks.
    for (int i = 0; i < 200; ++i) AddBox(Anywhere() + kUp, i % 2 ? Vector3(0.3f, 2, 2) : Vector3(1, 2, 1));
    return SceneObject::Create("Navigation").AddComponent<NavSurface>();
}

void BakeLevel(benchmark::State& state) {
    World world;
    NavSurface& surface = AddLevel();
    for (auto _ : state) surface.BuildNavmesh();
}
// CPU time is taken for the whole process, so work on other threads counts too, while real time
// decides how many iterations run.
BENCHMARK(BakeLevel)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void SwitchDoor(benchmark::State& state) {
    World world;
    AddLevel();
    NavObstacle& door = SceneObject::Create("Door").AddComponent<NavObstacle>();
    for (auto _ : state) {
        // Flips on every iteration, so the figure averages opening and closing.
        door.SetEnabled(!door.Enabled());
        benchmark::DoNotOptimize(Navigation::SamplePosition(kZero, 1));
    }
}
BENCHMARK(SwitchDoor)->Unit(benchmark::kMillisecond);

/// 30 agents that never rest. The figure includes the rest of the frame.
void WalkingCrowd(benchmark::State& state) {
    World world;
    AddLevel();
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 30; ++i) {
        agents.push_back(&SceneObject::Create("Walker").AddComponent<NavAgent>());
        agents.back()->Warp(Anywhere());
    }
    for (auto _ : state) {
        for (NavAgent* agent : agents) {
            // A speed of exactly zero is taken as having stopped, and the agent is sent off again.
            if (Length(agent->Velocity()) == 0) agent->SetDestination(Anywhere());
        }
        world.Step(1.0f / 60);
    }
}
BENCHMARK(WalkingCrowd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
