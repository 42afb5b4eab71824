// The waiting room: the sick who sit on its chairs until a bed is free, the VIPs' armchairs, and the hand-out of beds.

#include <memory>

#include "content/art/mesh_builder.h"
#include "content/art/particles.h"
#include "content/art/props/infirmary_props.h"
#include "content/characters/appearances.h"
#include "content/characters/customers.h"
#include "content/economy/currency_models.h"
#include "content/scenes/infirmary/infirmary.h"
#include "content/scenes/infirmary/infirmary_plan.h"
#include "content/scenes/infirmary/tuning.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "quests/customers/customer_path.h"
#include "quests/customers/customer_path_handler.h"
#include "quests/infirmary/customer_brain_infirmary.h"
#include "quests/infirmary/infirmary_bed.h"
#include "quests/infirmary/infirmary_customer_dequeue_handler.h"

namespace content {
namespace {

using namespace infirmary_plan;
using engine::SceneObject;
using game::BehaviourAnimationType;

engine::Template& Potion() {
    return engine::Template::Define("InfirmaryPotion", [](SceneObject& root) {
        root.AddComponent<game::InfirmaryCustomerPotion>();
        MeshBuilder mesh;
        models::Potion(mesh);
        // Held at its neck.
        SceneObject& model = root.AddChild("Model", {0, -0.12f, 0});
        model.AddComponent<engine::MeshRenderer>().mesh = mesh.Build("HeldPotion");
    });
}

/// Sick, and sicker by turns while waiting; healed, he walks out upright.
void FurnishPatient(game::CustomerBrainInfirmary& brain) {
    SceneObject& root = brain.GetObject();
    FurnishCustomer(brain);
    // Vip replaces this group with its own once FurnishPatient has returned, so a template's own
    // changes must come after that call.
    brain.appearanceAttributeGroup = appearances::Patients();
    brain.sickTypes = {1, 2, 3, 4};
    brain.magnitudeSetter = root.AddComponent<game::AnimatorMagnitudeSetterUpdated>();
    brain.animationTimer = AddDisabledTimer(root, "SicknessTimer");
    brain.healAction = BehaviourAnimationType::PotionDrinkOnBed;
    brain.wakeUp = BehaviourAnimationType::WakeUpVip;
    brain.potionTemplate = Potion();
}

engine::Template& Patient() {
    return engine::Template::Define("InfirmaryPatient", [](SceneObject& root) {
        FurnishPatient(root.AddComponent<game::CustomerBrainInfirmary>());
    });
}

/// Crowned and robed, with a glitter about him.
engine::Template& Vip() {
    return engine::Template::Define("InfirmaryVip", [](SceneObject& root) {
        auto& brain = root.AddComponent<game::CustomerBrainInfirmary>();
        FurnishPatient(brain);
        brain.appearanceAttributeGroup = appearances::VipPatients();
        particles::Twinkle(root.AddChild("Sparkle", {0, 1.2f, 0}), palette::kGold).playOnEnable = true;
    });
}

// Serves both the chairs and the VIPs' armchairs. The two share these actions, and a caller that
// wants another changes it on the returned path, as AddInfirmaryPatients does with
// pathReachAction.
game::CustomerPath& AddPath(SceneObject& object, engine::Template& patient, engine::Vector3 spawn,
                            const std::vector<engine::Vector3>& chairs) {
    // Each sits down on the first free chair, and stays on it until a bed is given.
    return AddWaitingPath(object, patient, spawn, 180,
                          {.executePathReachOnce = true,
                           .pathReachAction = BehaviourAnimationType::SittingNoHand,
                           .pathWalkAction = BehaviourAnimationType::Idle1,
                           .pathFinishAction = BehaviourAnimationType::LayingCoughing,
                           .executeReachAction = true},
                          chairs, "Chair", 0);
}

/// Every few patients, a VIP is shown in and takes the next bed before those on the chairs.
void ShowInVips(game::InfirmaryCustomerDequeueHandler& handler, game::CustomerPath& vips) {
    const InfirmaryTuning& tuning = InfirmaryTuningFile();
    // Below 1 no VIPs are shown in, and the return also keeps a zero from reaching the modulo
    // below.
    if (tuning.patientsBeforeVip < 1) return;
    // Held by a shared pointer, as the count must outlive this function and be the same one for
    // every copy of the callback. It starts from zero whenever the waiting room is built.
    auto count = std::make_shared<int>(0);
    game::InfirmaryBed::OnComplete.AddAuthored(&handler, [&handler, &vips, count, every = tuning.patientsBeforeVip,
                                                          multiplier = tuning.vipMultiplier](game::InfirmaryBed& bed) {
        // The order of the tests matters. A bed with a VIP returns before the count moves, so only
        // ordinary patients add to it. With every = 3, completions 3, 6 and 9 get past the modulo.
        // If the VIPs' path still has a customer at 3, that turn is lost rather than put off, and
        // the next chance comes at 6.
        if (bed.HasVipCustomer() || ++*count % every != 0 || vips.CustomerCount() > 0) return;
        handler.CreateCustomer([multiplier](game::CustomerBrain& vip) {
            vip.isVip = true;
            vip.moneyMultiplier = multiplier;
        });
        handler.UpdateTasks();
    });
}

}  // namespace

// Lets AddInfirmaryVipReward use the same template as the VIPs' armchairs, while Vip itself stays
// private to this file.
engine::Template& VipPatientTemplate() { return Vip(); }

void AddInfirmaryPatients(InfirmaryLevel& infirmary) {
    const InfirmaryTuning& tuning = InfirmaryTuningFile();
    SceneObject& root = infirmary.scene.Add("WaitingRoom");
    // Those by the patients' door first.
    std::vector<engine::Vector3> chairs;
    // Seats are numbered over the full row of kChairCount, whatever the tuning says, to match the
    // row that DressWaitingRoom puts down. With 4 chairs tuned, i = 0 to 3 gives seats 5, 4, 3 and
    // 2, and seats 1 and 0 stay empty. InfirmaryTuningFile refuses more than kChairCount, which
    // keeps the index from falling below 0.
    for (int i = 0; i < tuning.chairs; ++i)
        chairs.push_back(kChairs + props::WaitingSeat(kChairCount, kChairCount - 1 - i));
    infirmary.chairs = AddPath(root.AddChild("Chairs"), Patient(), kPassageEnd, chairs);
    infirmary.chairs->spawnDuration = tuning.patientSeconds;
    infirmary.chairs->startCustomerAmount = tuning.startPatients;

    infirmary.vipChairs = AddPath(root.AddChild("VipChairs"), Vip(), kVipDoor,
                                  {{kVipChairX[0], 0, kChairZ}, {kVipChairX[1], 0, kChairZ}});
    // This path does not fill itself as the chairs do; ShowInVips asks for its VIPs one at a time.
    infirmary.vipChairs->autoSpawn = false;
    infirmary.vipChairs->customerPathAction.pathReachAction = BehaviourAnimationType::SittingLookingNoHands;

    SceneObject& desk = infirmary.scene.Add("Admissions");
    game::CustomerPathHandler& paths = AddWaitingDesk(desk, *infirmary.chairs, *infirmary.vipChairs);
    auto& handler = desk.AddComponent<game::InfirmaryCustomerDequeueHandler>();
    handler.pathHandler = paths;
    // Takes the list as it stands, so AddInfirmaryBeds must have filled it by now.
    handler.beds = infirmary.beds;
    handler.timer = AddDisabledTimer(desk, "BedTimer");
    infirmary.dequeueHandler = handler;
    ShowInVips(handler, *infirmary.vipChairs);
}

}  // namespace content
