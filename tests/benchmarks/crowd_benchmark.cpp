/*
 * Times the simulation of a crowd that walks between random places, then draws a single frame to
 * count its draw calls and triangles. The scene builder lays out ground, crates and people; each
 * person's component keeps choosing destinations and passes its walking speed to the animator.
 */
#include <benchmark/benchmark.h>

#include "content/art/character/character_rig.h"
#include "content/art/mesh_builder.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/window/window.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Stays 2 units inside the edges of the 40 by 40 ground.
Vector3 AnyPlace() { return {Random::Range(-18.0f, 18.0f), 0, Random::Range(-18.0f, 18.0f)}; }

class Stroller : public Component {
public:
    // Both references must be filled in before the first frame, which uses them unchecked.
    Ref<NavAgent> agent;
    Ref<Animator> animator;

private:
    void OnFrame() override {
        if (!agent->HasPath()) agent->SetDestination(AnyPlace());
        // The share of full speed: an agent at half its speed gives 0.5, and one that stands gives
        // 0.
        animator->SetFloat("Magnitude", Length(agent->Velocity()) / agent->speed);
    }
};

void BuildCrowd(Scene& scene) {
    scene.Add("Sun", kZero, {52, 35, 0}).AddComponent<Light>();
    scene.Add("Camera", {0, 45, -30}, {55, 0, 0}).AddComponent<Camera>();
    scene.Add("Navigation").AddComponent<NavSurface>();
    // One unit thick and centred at -0.5, so its top lies at height 0.
    scene.Add("Ground", {0, -0.5f, 0}).AddComponent<BoxCollider>().SetSize({40, 1, 40});

    content::MeshBuilder shape;
    shape.Box(kOne, content::palette::kSoil);
    const MeshPtr mesh = shape.Build();
    for (int i = 0; i < 200; ++i) {
        // Ten rows of twenty, 2 units apart in x and 4 in z. Crate 21, for example, stands at x =
        // 1 * 2 - 19 = -17 and z = 1 * 4 - 18 = -14.
        SceneObject& crate = scene.Add("Crate", {i % 20 * 2 - 19, 0.5f, i / 20 * 4 - 18});
        crate.GetTransform().SetLocalScale({0.6f, 1, 0.6f});
        crate.AddComponent<BoxCollider>();
        crate.AddComponent<MeshRenderer>().mesh = mesh;
    }
    for (int i = 0; i < 30; ++i) {
        SceneObject& person = scene.Add("Inmate", AnyPlace());
        auto& stroller = person.AddComponent<Stroller>();
        stroller.agent = person.AddComponent<NavAgent>();
        stroller.animator = content::AddCharacter(person.AddChild("Model"), content::InmateLook(i)).animator;
        person.AddComponent<CapsuleCollider>().SetCenter(kUp);
        // Kinematic, so the agent moves the person and physics forces do not.
        person.AddComponent<Rigidbody>().isKinematic = true;
    }
}

/// The simulation of 30 walking, animated people among 200 colliders, and the draw calls that show them all.
void CrowdFrame(benchmark::State& state) {
    World world;
    // Seeded before the boot builds the scene, since the starting places are drawn there and
    // should repeat from run to run.
    Random::Seed(1);
    Scenes::Register("Crowd", BuildCrowd);
    world.Boot("Crowd");
    for (auto _ : state) world.Step(1.0f / 60);

    // The window is made after the timed loop, so drawing counts in the two counters but not in
    // the time.
    Window window({.offscreen = true});
    window.GetGraphics().DrawFrame();
    state.counters["draw_calls"] = window.GetGraphics().Counters().drawCalls;
    state.counters["triangles"] = window.GetGraphics().Counters().triangles;
}
BENCHMARK(CrowdFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
