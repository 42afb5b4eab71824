// The player's gang at work: where its members come in, wait and stand to use the machines.

#include <algorithm>
#include <array>
#include <cmath>

#include "content/characters/gang_workers.h"
#include "content/scenes/laundry/laundry.h"
#include "content/scenes/laundry/laundry_plan.h"
#include "content/templates/gang.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "idle/buildings/converter.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"

namespace content {
namespace {

using namespace laundry_plan;

/// Beyond the input's zone, so that whoever reaches the input, stack and all, also reaches the output.
constexpr float kBeyondInput = 0.35f;

/// Out of the way, beside the ironing side of the hall.
constexpr std::array<Vector3, 2> kIdle{{{-0.8f, 0, -5.2f}, {0.8f, 0, -5.2f}}};

/// A gang worker never heads for washed clothes: it picks them up as it fills the washer. It drops its dirty clothes
/// as soon as its stack reaches the input's zone, so the output's zone takes in the whole of the input's.
void ShareWasherZones(game::Converter& washer) {
    auto& output = *washer.outputStorage->trigger.As<engine::BoxCollider>();
    const auto& input = *washer.inputStorage->trigger.As<engine::BoxCollider>();
    const Vector3 toInput = output.GetTransform().InverseTransformPoint(input.GetTransform().Position());
    const float side = toInput.x > 0 ? 1.0f : -1.0f;

    const Vector3 size = output.Size();
    const float nearEdge = std::abs(toInput.x) + input.Size().x / 2 + kBeyondInput;
    const float farEdge = -size.x / 2;
    const float depth = std::max(size.z, input.Size().z + 2 * kBeyondInput);
    output.SetSize({nearEdge - farEdge, size.y, depth});
    output.SetCenter({side * (nearEdge + farEdge) / 2, output.Center().y, output.Center().z});
}

}  // namespace

void AddLaundryGang(LaundryLevel& laundry) {
    for (const auto& washer : laundry.washers) ShareWasherZones(*washer);
    std::vector<GangSlotPlace> slots;
    for (const Vector3& idle : kIdle) slots.push_back({.spawn = kExit, .spawnYaw = 180, .idle = idle});
    AddGangWorkers(laundry, LaundryGangWorker(), slots);
}

}  // namespace content
