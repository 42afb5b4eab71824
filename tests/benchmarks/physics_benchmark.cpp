/*
 * Times physics in two settings: a steady crowd that circles among props and zones, and the single
 * step in which a block bursts. Both stand on the same floor, and the crowd is run once with one
 * dynamic body and once with thirty.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/fracture.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"

namespace engine {
namespace {

class Circler : public Component {
    void OnFrame() override {
        Transform& transform = GetTransform();
        transform.Rotate({0, 1, 0});
        transform.SetPosition(transform.Position() + transform.Forward() * 3.0f * Time::Delta());
    }
};

void AddFloor() {
    auto& floor = SceneObject::Create("Floor").AddComponent<BoxCollider>();
    floor.SetSize({200, 1, 200});
    floor.SetCenter({0, -0.5f, 0});
}

/// 30 walkers with a capsule and a trigger each, among 200 props and zones. The argument is how many are dynamic.
void PhysicsCrowd(benchmark::State& state) {
    World world;
    AddFloor();
    for (int i = 0; i < 200; ++i) {
        auto& prop = SceneObject::Create("Prop").AddComponent<BoxCollider>();
        // Ten rows of twenty, 3 units apart: prop 21 stands at x = 3 and z = 3.
        prop.GetTransform().SetPosition({i % 20 * 3, 0.5f, i / 20 * 3});
        // Every fourth prop is a zone, which makes 50 triggers and 150 solid boxes.
        prop.SetTrigger(i % 4 == 0);
    }
    for (int i = 0; i < 30; ++i) {
        SceneObject& walker = SceneObject::Create("Walker");
        walker.GetTransform().SetPosition({i % 10 * 5, 1, i / 10 * 9});
        walker.AddComponent<CapsuleCollider>();
        walker.AddComponent<Circler>();
        auto& body = walker.AddComponent<Rigidbody>();
        // With an argument of 1 only walker 0 is dynamic; with 30 all of them are.
        body.isKinematic = i >= state.range(0);
        // Collisions must not tip the walkers over; their turning comes from the component alone.
        body.constraints = BodyConstraints::FreezeRotation;
        auto& reach = walker.AddChild("Reach").AddComponent<SphereCollider>();
        reach.SetRadius(1.2f);
        reach.SetTrigger(true);
    }
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(PhysicsCrowd)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

/// The one frame in which a block breaks into 15 colliding pieces.
void ShatterFrame(benchmark::State& state) {
    World world;
    AddFloor();
    for (auto _ : state) {
        // Each iteration needs a whole block to break, so making it is part of the measured time.
        SceneObject& block = SceneObject::Create("Block");
        block.GetTransform().SetPosition(kUp);
        block.AddComponent<MeshRenderer>().mesh = MakeBoxMesh(Vector3(2));
        for (const Ref<SceneObject>& fragment : block.AddComponent<Fracture>().Shatter()) {
            fragment->AddComponent<MeshCollider>().SetConvex(true);
            fragment->AddComponent<Rigidbody>().AddExplosionForce(200, kUp);
        }
        // The block goes before the step, so the pieces do not collide with the whole they came
        // from.
        Destroy(block);
        world.Step(Time::kPhysicsStep);
    }
}
BENCHMARK(ShatterFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
