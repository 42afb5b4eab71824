// The doctors, who go about the ward between patients and heal those whose things have all been brought, and the
// infirmary's quest.

#include <fmt/format.h>

#include "content/characters/appearances.h"
#include "content/characters/extras.h"
#include "content/characters/prison_npc.h"
#include "content/flags.h"
#include "content/layers.h"
#include "content/scenes/infirmary/infirmary.h"
#include "content/scenes/infirmary/infirmary_plan.h"
#include "content/templates/quest_signs.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "prison/npc/interactable_object_container.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/npc/task_cycle.h"
#include "quests/cleaning/table_cleaner.h"
#include "quests/core/quest_item_canvas.h"
#include "quests/infirmary/infirmary_bed_worker.h"
#include "quests/infirmary/infirmary_customer_task_manager.h"
#include "quests/infirmary/infirmary_quest.h"

namespace content {
namespace {

using namespace infirmary_plan;
using engine::SceneObject;

/// Brisk, but never quicker than the player.
constexpr float kDoctorSpeed = 3.0f;

/// Where the doctors go between patients: each in turn, and round again.
game::InteractableObjectContainer& AddRounds(SceneObject& root, size_t doctor) {
    struct Stop {
        std::string_view behaviour;
        Vector3 approach;
        plan::Place pose;
    };
    const Stop rounds[2][3] = {
        {{"SitOnRoomDesk", kDesk + Vector3(0, 0, 0.9f), {kDesk + Vector3(0, 0, 0.55f), 180}},
         {"LookAround", kCabinet + Vector3(-1.1f, 0, 0), {kCabinet + Vector3(-0.8f, 0, 0), 90}},
         {"Thinking", {2.3f, 0, -5.2f}, {{2.3f, 0, -5.2f}, 180}}},
        {{"Thinking", kCabinet + Vector3(-1.1f, 0, 0.5f), {kCabinet + Vector3(-0.8f, 0, 0.5f), 90}},
         {"LookAround", {2.3f, 0, 0.3f}, {{2.3f, 0, 0.3f}, 0}},
         {"LookAround", kDesk + Vector3(1.3f, 0, 0.9f), {kDesk + Vector3(1.3f, 0, 0.6f), 180}}},
    };
    SceneObject& object = root.AddChild(fmt::format("Rounds{}", doctor + 1));
    auto& container = object.AddComponent<game::InteractableObjectContainer>();
    container.interactableGetType = game::InteractableGetType::Random;
    const auto add = [&](std::string_view behaviour, Vector3 approach, plan::Place pose) {
        auto& spot = object.AddChild(std::string(behaviour)).AddComponent<game::PrisonInteractableObject>();
        spot.isEnvironment = true;
        PlaceSpot(spot, {behaviour, approach, pose});
        container.interactableObjects.emplace_back(spot);
    };
    for (const Stop& stop : rounds[doctor]) add(stop.behaviour, stop.approach, stop.pose);
    // A look at each bed from the side where it is wiped: one that is dirty comes clean while the doctor is there.
    for (const Vector3& bed : kBeds) {
        const Vector3 side = bed + Vector3(kCleanX, 0, 0.2f);
        add("DoctorHeal", side, {side, -90});
    }
    return container;
}

game::InfirmaryBedWorker& AddDoctor(SceneObject& root, size_t index) {
    SceneObject& object = root.AddChild(fmt::format("Doctor{}", index + 1),
                                        index == 0 ? kDesk + Vector3(0, 0, 1) : kCabinet + Vector3(-1.2f, 0, 0));
    auto& cycle = object.AddComponent<game::BasicTaskCycle>();
    cycle.taskBehaviour = {AddRounds(root, index)};

    auto& doctor = object.AddComponent<game::InfirmaryBedWorker>();
    FurnishNpc(doctor, appearances::Doctors(), kDoctorSpeed);
    doctor.taskCycle = cycle;
    // What the doctor wipes, on the rounds, is found by this.
    object.SetLayer(layers::kNpc);
    auto& reach = object.AddComponent<engine::SphereCollider>();
    reach.SetRadius(0.3f);
    reach.SetCenter({0, 0.9f, 0});
    reach.SetTrigger(true);
    object.AddComponent<engine::Rigidbody>().isKinematic = true;
    object.AddComponent<game::TableCleaner>();
    // Each stop ends, looping clips too, so that a doctor is free for a bed after every one.
    doctor.actionContainer.loopingEnabled = false;
    doctor.behaviourType = game::BehaviourAnimationType::DoctorHeal;
    // One takes the beds from the right and the other from the left, so that two never stand in each other's way.
    doctor.isRight = index == 0;
    return doctor;
}

void AddQuest(InfirmaryLevel& infirmary) {
    SceneObject& object = infirmary.scene.Add("InfirmaryQuest", kPatientsSign);
    auto& quest = object.AddComponent<game::InfirmaryQuest>();
    quest.type = game::QuestType::Infirmary;
    quest.gameStateInvoker = flags::AddInvoker(object, "infirmary_quest");
    infirmary.references.questItems.emplace_back(quest);
    FurnishQuestSign(object.AddComponent<game::CustomerQuestCanvas>(), game::QuestType::Infirmary,
                     kRoomQuestSignUnitsPerMetre);
}

}  // namespace

void AddInfirmaryStaff(InfirmaryLevel& infirmary) {
    AddLevelManager<game::InfirmaryCustomerTaskManager>(infirmary.scene, "DoctorsQueue");
    SceneObject& root = infirmary.scene.Add("Doctors");
    for (size_t i = 0; i < 2; ++i) AddDoctor(root, i);
    AddQuest(infirmary);
}

}  // namespace content
