// The player's gang at work: where its members come in, wait and stand to use the machines.

#include "content/templates/gang.h"
#include "content/characters/gang_workers.h"
#include "content/scenes/laundry/laundry.h"
#include "content/scenes/laundry/laundry_plan.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "idle/buildings/converter.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "quests/gang_workers/gang_worker_spawner.h"
#include "quests/gang_workers/worker_world_data.h"

namespace content {
namespace {

using namespace laundry_plan;
using engine::SceneObject;

/// How far a washer's output zone reaches into its input's. A hired helper, who stands in the middle of the input's
/// zone, stays clear of it.
constexpr float kOverlap = 0.4f;
/// The two workers' points, either side of the zones' axis.
constexpr float kPointSpread = 0.4f;

/// Out of the way, beside the ironing side of the hall.
constexpr std::array<Vector3, 2> kIdle{{{-0.8f, 0, -5.2f}, {0.8f, 0, -5.2f}}};

/// A gang worker never heads for washed clothes: it picks them up while it fills the washer. So the output zone
/// reaches over a strip of the input's, where the input's worker points are.
void ShareWasherZones(game::Converter& washer) {
    auto& output = *washer.outputStorage->trigger.As<engine::BoxCollider>();
    const engine::Transform& outputZone = output.GetTransform();
    const engine::Transform& inputZone = washer.inputStorage->trigger->GetTransform();
    const Vector3 toInput = outputZone.InverseTransformPoint(inputZone.Position());
    const float side = toInput.x > 0 ? 1.0f : -1.0f;

    // The gap between the zones, then the strip beyond it.
    const Vector3 size = output.Size();
    const float nearEdge = std::abs(toInput.x) - size.x / 2 + kOverlap;
    const float farEdge = -size.x / 2;
    output.SetSize({nearEdge - farEdge, size.y, size.z});
    output.SetCenter({side * (nearEdge + farEdge) / 2, output.Center().y, output.Center().z});

    const float across = side * (std::abs(toInput.x) - size.x / 2 + kOverlap / 2);
    const auto& points = washer.inputStorage->workerPoints;
    for (size_t i = 0; i < points.size(); ++i) {
        const float spread = i % 2 == 0 ? -kPointSpread : kPointSpread;
        points[i]->SetPosition(outputZone.TransformPoint({across, 0, spread}));
    }
}

game::WorkerWorldData& AddSlot(SceneObject& root, size_t index) {
    SceneObject& object = root.AddChild(fmt::format("GangSlot{}", index + 1), kExit, {0, 180, 0});
    auto& slot = object.AddComponent<game::WorkerWorldData>();
    slot.spawn = slot.GetTransform();
    // Infirmary workers wait aside while out of the gang; here the idle point serves.
    slot.idle = slot.afk = root.AddChild(fmt::format("GangIdle{}", index + 1), kIdle[index]).GetTransform();
    return slot;
}

}  // namespace

void AddLaundryGang(LaundryLevel& laundry) {
    AddGangReferences(laundry);
    for (const auto& washer : laundry.washers) ShareWasherZones(*washer);

    SceneObject& root = laundry.scene.Add("Gang");
    auto& spawner = root.AddComponent<game::GangWorkerSpawner>();
    spawner.workerTemplate = LaundryGangWorker();
    for (size_t i = 0; i < kIdle.size(); ++i) spawner.workerWorldData.emplace_back(AddSlot(root, i));
}

}  // namespace content
