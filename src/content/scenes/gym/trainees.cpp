// The queue: inmates who wait for a free machine, and the hand-out of machines.

#include "content/characters/appearances.h"
#include "content/characters/customers.h"
#include "content/scenes/gym/gym.h"
#include "content/scenes/gym/gym_plan.h"
#include "content/scenes/gym/tuning.h"
#include "engine/engine.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "quests/customers/customer_path.h"
#include "quests/customers/customer_path_handler.h"
#include "quests/gym/customer_brain_gym.h"
#include "quests/gym/gym_customer_dequeue_handler.h"

namespace content {
namespace {

using namespace gym_plan;
using engine::SceneObject;
using game::BehaviourAnimationType;

// AddPath hands this template to the line and to the place ahead of it alike, so a change here
// alters the trainees of both.
engine::Template& Trainee() {
    return engine::Template::Define("GymTrainee", [](SceneObject& root) {
        auto& brain = root.AddComponent<game::CustomerBrainGym>();
        FurnishCustomer(brain);
        brain.appearanceAttributeGroup = appearances::Inmates();
        brain.magnitudeSetter = root.AddComponent<game::AnimatorMagnitudeSetterUpdated>();
    });
}

// Place 0 is the head, and each further place lies one kQueueStep towards +X, away from the right
// wall. The last argument turns the places by 180 degrees, to face -Z, where the machines are.
game::CustomerPath& AddPath(SceneObject& object, Vector3 head, int slots) {
    std::vector<Vector3> places;
    // With 3 slots the places are head, head + kQueueStep and head + 2 * kQueueStep along X; with
    // 1 slot, as for the priority place, only the head is left.
    for (int i = 0; i < slots; ++i) places.push_back(head + Vector3(kQueueStep * static_cast<float>(i), 0, 0));
    // They stand in line facing the machines, and move up as the head goes.
    return AddWaitingPath(object, Trainee(), kPassageEnd, -90,
                          {.executePathReachOnce = false,
                           .pathReachAction = BehaviourAnimationType::LookAround,
                           .pathWalkAction = BehaviourAnimationType::Idle1,
                           .pathFinishAction = BehaviourAnimationType::Idle1,
                           .executeReachAction = true},
                          places, "Place", 180);
}

}  // namespace

// Call this after AddGymMachines, which fills the list of machines that is handed to the desk
// below.
void AddGymTrainees(GymLevel& gym) {
    const GymTuning& tuning = GymTuningFile();
    SceneObject& root = gym.scene.Add("Queue");
    // GymTuningFile has already refused a queue longer than kQueueSlots, so the line stays within
    // the places planned for it.
    gym.queue = AddPath(root.AddChild("Line"), kQueueHead, tuning.queue);
    gym.queue->spawnDuration = tuning.traineeSeconds;
    gym.queue->startCustomerAmount = tuning.startTrainees;
    // Kept for trainees who are called ahead of the line; nobody comes to it by himself.
    gym.priorityQueue = AddPath(root.AddChild("Ahead"), kPriorityPlace, 1);
    gym.priorityQueue->autoSpawn = false;

    SceneObject& desk = gym.scene.Add("GymDesk");
    // Both paths must be assigned by now, since they are dereferenced here to join them at one
    // desk.
    game::CustomerPathHandler& paths = AddWaitingDesk(desk, *gym.queue, *gym.priorityQueue);
    auto& handler = desk.AddComponent<game::GymCustomerDequeueHandler>();
    handler.pathHandler = paths;
    // The list holds all the machines in the order of the plan, including those still to be
    // bought.
    handler.gymWorkItem = gym.machines;
    handler.timer = AddDisabledTimer(desk, "MachineTimer");
    gym.dequeueHandler = handler;
}

}  // namespace content
