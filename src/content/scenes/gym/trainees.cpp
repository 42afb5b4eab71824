// The queue: inmates who wait for a free machine, and the hand-out of machines.

#include <fmt/format.h>

#include "content/characters/appearances.h"
#include "content/characters/customers.h"
#include "content/scenes/gym/gym.h"
#include "content/scenes/gym/gym_plan.h"
#include "content/scenes/gym/tuning.h"
#include "engine/engine.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "foundation/timers/timer_element.h"
#include "quests/customers/customer_path.h"
#include "quests/customers/customer_path_handler.h"
#include "quests/customers/customer_slot.h"
#include "quests/gym/customer_brain_gym.h"
#include "quests/gym/gym_customer_dequeue_handler.h"

namespace content {
namespace {

using namespace gym_plan;
using engine::SceneObject;
using game::BehaviourAnimationType;

engine::Ref<game::TimerElement> DisabledTimer(SceneObject& object, std::string name) {
    auto& timer = object.AddChild(std::move(name)).AddComponent<game::TimerElement>();
    timer.SetEnabled(false);
    return timer;
}

engine::Template& Trainee() {
    return engine::Template::Define("GymTrainee", [](SceneObject& root) {
        auto& brain = root.AddComponent<game::CustomerBrainGym>();
        FurnishCustomer(brain);
        brain.appearanceAttributeGroup = appearances::Inmates();
        brain.magnitudeSetter = root.AddComponent<game::AnimatorMagnitudeSetterUpdated>();
    });
}

game::CustomerPath& AddPath(SceneObject& object, Vector3 head, int slots) {
    auto& path = object.AddComponent<game::CustomerPath>();
    path.brainTemplate = Trainee();
    path.spawnPoint = object.AddChild("Door", kPassageEnd, {0, -90, 0}).GetTransform();
    path.timerElement = DisabledTimer(object, "SpawnTimer");
    // They stand in line and move up as the head goes.
    path.customerPathAction = {.executePathReachOnce = false,
                               .pathReachAction = BehaviourAnimationType::LookAround,
                               .pathWalkAction = BehaviourAnimationType::Idle1,
                               .pathFinishAction = BehaviourAnimationType::Idle1,
                               .executeReachAction = true};
    for (int i = 0; i < slots; ++i) {
        const Vector3 at = head + Vector3(kQueueStep * static_cast<float>(i), 0, 0);
        // Facing the machines.
        path.slots.emplace_back(
            object.AddChild(fmt::format("Place{}", i + 1), at, {0, 180, 0}).AddComponent<game::CustomerSlot>());
    }
    return path;
}

}  // namespace

void AddGymTrainees(GymLevel& gym) {
    const GymTuning& tuning = GymTuningFile();
    SceneObject& root = gym.scene.Add("Queue");
    gym.queue = AddPath(root.AddChild("Line"), kQueueHead, tuning.queue);
    gym.queue->spawnDuration = tuning.traineeSeconds;
    gym.queue->startCustomerAmount = tuning.startTrainees;
    // Kept for trainees who are called ahead of the line; nobody comes to it by himself.
    gym.priorityQueue = AddPath(root.AddChild("Ahead"), kPriorityPlace, 1);
    gym.priorityQueue->autoSpawn = false;

    SceneObject& desk = gym.scene.Add("GymDesk");
    auto& sorted = desk.AddComponent<game::SortedPathDequeueHandler>();
    auto& paths = desk.AddComponent<game::CustomerPathHandler>();
    paths.pathDequeueHandler = sorted;
    paths.priorityPath = gym.priorityQueue;
    paths.paths = {gym.queue};

    auto& handler = desk.AddComponent<game::GymCustomerDequeueHandler>();
    handler.pathHandler = paths;
    handler.gymWorkItem = gym.machines;
    handler.timer = DisabledTimer(desk, "MachineTimer");
    gym.dequeueHandler = handler;
}

}  // namespace content
