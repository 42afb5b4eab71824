/*
 * Builds an infirmary piece by piece, so that each test chooses its own beds, waiting paths and
 * doctors. The constructor lays the floor, resets the tuning and starts the manager; paths then
 * spawn patients from the shared template, and the handler made by Handler links those paths to
 * the beds. Build the beds first, because Handler takes the list as it stands at that moment.
 * Items are brought by hand with Bring and BringAll, and beds that report themselves full or
 * complete are gathered in `fulled` and `completed`.
 */
#pragma once

#include "content/art/particles.h"
#include "content/characters/appearances.h"
#include "content/characters/customers.h"
#include "content/characters/extras.h"
#include "content/characters/prison_npc.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/timers/timer_element.h"
#include "idle/storages/input_storage.h"
#include "prison/money/currency_spawner.h"
#include "prison/npc/interactable_object_container.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/npc/task_cycle.h"
#include "quests/cleaning/cleaner_state_controller.h"
#include "quests/cleaning/dirty_table_area.h"
#include "quests/customers/customer_path.h"
#include "quests/customers/customer_path_handler.h"
#include "quests/customers/customer_slot.h"
#include "quests/infirmary/customer_brain_infirmary.h"
#include "quests/infirmary/infirmary_bed.h"
#include "quests/infirmary/infirmary_bed_worker.h"
#include "quests/infirmary/infirmary_customer_dequeue_handler.h"
#include "quests/infirmary/infirmary_customer_task_manager.h"
#include "support/people_test.h"

namespace support {

/// A small infirmary on a bare floor: beds in a row at z 4, waiting paths along z -3, the exit at z -8. Beds ask for
/// two kinds of item (stand-ins from the laundry), and take a third as the potion. The tuning is the built-in set,
/// with quick patients and a short heal.
class InfirmaryTest : public PeopleTest {
protected:
    using Beds = std::vector<engine::Ref<game::InfirmaryBed>>;
    using Paths = std::vector<engine::Ref<game::CustomerPath>>;

    static constexpr std::string_view kPills = content::currencies::kDirtyClothes;
    static constexpr std::string_view kSyrup = content::currencies::kCleanClothes;
    static constexpr std::string_view kPotion = content::currencies::kIronedClothes;
    // In world coordinates, unlike the offsets of a bed's children.
    static constexpr engine::Vector3 kExit{0, 0, -8};

    InfirmaryTest() {
        AddFloor();
        // The configuration is shared, so the whole set is put back to its defaults before
        // anything is spawned. The quicker values are written after Validate, which therefore
        // works on the defaults alone.
        Tuning() = {};
        Tuning().Validate();
        Tuning().customerSpeed = 5;
        Tuning().customerHealDuration = 1;
        manager = Spawn<game::InfirmaryCustomerTaskManager>();
        // The bed is appended at each report, so a bed that completes twice is listed twice, in
        // the order of the events.
        game::InfirmaryBed::OnComplete.Add(manager.Get(),
                                           [this](game::InfirmaryBed& bed) { completed.emplace_back(bed); });
        game::InfirmaryBed::OnFulled.Add(manager.Get(), [this](game::InfirmaryBed& bed) { fulled.emplace_back(bed); });
        patient = engine::Template::Define("Patient", [](engine::SceneObject& object) { FurnishPatient(object); });
    }

    // A reference into the configuration in force: a test that writes through it changes what is
    // read from there next.
    static game::InfirmaryLevelData& Tuning() { return game::RemoteManager::Config().infirmaryLevelData; }

    // Static, so the template's builder captures nothing of the test and can run whenever a path
    // spawns a patient.
    static void FurnishPatient(engine::SceneObject& object) {
        auto& brain = object.AddComponent<game::CustomerBrainInfirmary>();
        content::FurnishCustomer(brain);
        brain.sickTypes = {1, 2, 3};
        brain.magnitudeSetter = object.AddComponent<game::AnimatorMagnitudeSetterUpdated>();
        brain.animationTimer = DisabledTimer(object);
        brain.healAction = game::BehaviourAnimationType::PotionDrinkOnBed;
        brain.wakeUp = game::BehaviourAnimationType::WakeUpVip;
        brain.potionTemplate = engine::Template::Define(
            "Potion", [](engine::SceneObject& potion) { potion.AddComponent<game::InfirmaryCustomerPotion>(); });
    }

    // The timer sits on a child of its own and starts disabled, which leaves it to the owner to
    // switch it on.
    static engine::Ref<game::TimerElement> DisabledTimer(engine::SceneObject& object) {
        auto& timer = object.AddChild("Timer").AddComponent<game::TimerElement>();
        timer.SetEnabled(false);
        return timer;
    }

    // The approach and the pose are passed on as given. Bed gives both in world coordinates,
    // although the spot itself is a child of the bed.
    static engine::Ref<game::PrisonInteractableObject> Spot(engine::SceneObject& parent, std::string name,
                                                            std::string_view behaviour, engine::Vector3 approach,
                                                            engine::Vector3 pose) {
        auto& spot = parent.AddChild(std::move(name)).AddComponent<game::PrisonInteractableObject>();
        content::PlaceSpot(spot, {behaviour, approach, {pose}});
        return spot;
    }

    /// A bed whose patient lies 0.5 up at x. Doctors stand 1.2 to either side.
    game::InfirmaryBed& Bed(float x) {
        game::InfirmaryBed& bed = Place({x, 0, 4}, [&](engine::SceneObject& object) -> game::InfirmaryBed& {
            auto& built = object.AddComponent<game::InfirmaryBed>();
            built.availableCurrencies = {Kind(kPills), Kind(kSyrup)};
            // One tray for each kind, in the order of availableCurrencies, 0.6 to either side and
            // 1.2 in front of the bed. Both start with a capacity of 0; what the bed asks for is
            // read from their capacity, as Asked and BringAll do.
            for (const auto& [kind, side] : {std::pair{kPills, 0.6f}, std::pair{kSyrup, -0.6f}}) {
                built.inputStorages.emplace_back(content::AddInputStorage(
                    object.AddChild("Tray", {side, 0, -1.2f}),
                    {.currencies = {kind}, .capacity = 0, .hasStand = false, .hasLabel = false}));
            }
            // Kept apart from inputStorages, so BringAll never delivers a potion and Asked never
            // counts one. A test that wants an instant heal has to call Bring on this storage.
            built.instantHealStorage = content::AddInputStorage(
                object.AddChild("Potion", {0, 0, 1}),
                {.currencies = {kPotion}, .capacity = 0, .hasStand = false, .hasLabel = false});
            built.instantHealStorage->accessManager = false;
            built.currencySpawner = content::AddMoneyPile(object.AddChild("Money", {2, 0, 0}), "");
            built.spawnPoint = object.GetTransform();

            engine::SceneObject& sheet = object.AddChild("Sheet");
            built.dirtyArea = sheet.AddComponent<game::DirtyTableArea>();
            built.dirtyArea->cleanerStateController = sheet.AddComponent<game::CleanerStateController>();
            built.dirtyArea->dirtMask = sheet.AddChild("Dirt");
            // The dirt starts hidden, so a new bed shows a clean sheet.
            built.dirtyArea->dirtMask->SetActive(false);

            built.pukeTimer = DisabledTimer(object);
            built.waitingObject = object.AddChild("Waiting", {0, 2, 0});
            built.pukeParticles = {content::particles::Vomit(object.AddChild("Vomit", {0, 1, 0}))};
            // The exit is an object of its own rather than a child of the bed, so kExit stays the
            // same place for beds at any x.
            built.exitTransform = engine::SceneObject::Create("Exit").GetTransform();
            built.exitTransform->SetPosition(kExit);
            built.workerPoint = object.AddChild("Right", {1.2f, 0, 0.5f}).GetTransform();
            built.workerPoint2 = object.AddChild("Left", {-1.2f, 0, 0.5f}).GetTransform();

            // The bed's own place, added to each offset below because spots take world
            // coordinates. For Bed(3), "Lie" is approached at (3.8, 0, 2.5) and its pose is at (3,
            // 0.5, 4).
            const engine::Vector3 at{x, 0, 4};
            built.interactableObject = Spot(object, "Lie", "LayingCoughing", at + engine::Vector3(0.8f, 0, -1.5f),
                                            at + engine::Vector3(0, 0.5f, 0));
            // The spots named for VIPs are approached from the left, at x -0.8 or -0.5, while
            // "Lie" and "GetUp" are approached from the right, at +0.8. Where approach and pose
            // are equal, as here, the pose is taken on the floor where the walk ends.
            built.interactableObject2 = Spot(object, "VipCome", "LayingIdle", at + engine::Vector3(-0.8f, 0, -1.5f),
                                             at + engine::Vector3(-0.8f, 0, -1.5f));
            built.walkAwayInteractableObject = Spot(object, "GetUp", "Idle1", at + engine::Vector3(0.8f, 0, -1.5f),
                                                    at + engine::Vector3(0.8f, 0, -1.5f));
            built.wakeUpInteractable = Spot(object, "VipStep", "Idle1", at + engine::Vector3(-0.8f, 0, -1),
                                            at + engine::Vector3(-0.6f, 0.3f, -0.3f));
            built.wakeUpInteractable2 = Spot(object, "VipLeave", "Idle1", at + engine::Vector3(-0.8f, 0, -1.5f),
                                             at + engine::Vector3(-0.8f, 0, -1.5f));
            built.wakeUpInteractable3 = Spot(object, "VipSlide", "Idle1", at + engine::Vector3(-0.5f, 0, -0.5f),
                                             at + engine::Vector3(-0.5f, 0.4f, 0));
            return built;
        });
        // Listed for Handler, which copies this list; a bed added after that call is not handed
        // any patients by that handler.
        beds.emplace_back(bed);
        return bed;
    }

    /// A line of slots along x at z -3, spawning at its left end.
    game::CustomerPath& Path(float x, int slotCount, const std::function<void(game::CustomerPath&)>& tune = {}) {
        return Place({x, 0, -3}, [&](engine::SceneObject& object) -> game::CustomerPath& {
            auto& path = object.AddComponent<game::CustomerPath>();
            path.brainTemplate = patient;
            // Relative to the path, which stands at z -3, so patients appear at z -6, behind the
            // line and 1.5 to the left of the first slot.
            path.spawnPoint = object.AddChild("Spawn", {-1.5f, 0, -3}).GetTransform();
            path.timerElement = DisabledTimer(object);
            path.spawnDuration = 2;
            path.customerPathAction = {.pathReachAction = game::BehaviourAnimationType::StomachAche,
                                       .pathWalkAction = game::BehaviourAnimationType::Idle1,
                                       .pathFinishAction = game::BehaviourAnimationType::LayingCoughing,
                                       .executeReachAction = true};
            // Slots run to the right, 1.2 apart: Path(-4, 3) puts them at x -4, -2.8 and -1.6.
            // Leave room for this when placing several paths side by side.
            for (int i = 0; i < slotCount; ++i) {
                path.slots.emplace_back(
                    object.AddChild("Slot", {1.2f * static_cast<float>(i), 0, 0}).AddComponent<game::CustomerSlot>());
            }
            // Runs last, so it can override any value set above, as PriorityPath does with
            // autoSpawn.
            if (tune) tune(path);
            return path;
        });
    }

    /// Hands out to the beds built so far, with the VIPs' path on the right.
    game::InfirmaryCustomerDequeueHandler& Handler(const Paths& paths, engine::Ref<game::CustomerPath> priority = {}) {
        // Built from the inside out, since each handler needs a reference to the one before: the
        // sorter, then the paths, then the hand-out to beds.
        auto& sorted = Spawn<game::SortedPathDequeueHandler>();
        auto& pathHandler = Spawn<game::CustomerPathHandler>([&](game::CustomerPathHandler& handler) {
            handler.pathDequeueHandler = sorted;
            handler.paths = paths;
            // Held apart from `paths`, and empty unless the test passes one.
            handler.priorityPath = priority;
        });
        return Spawn<game::InfirmaryCustomerDequeueHandler>([&](game::InfirmaryCustomerDequeueHandler& handler) {
            handler.pathHandler = pathHandler;
            handler.beds = beds;
            handler.timer = DisabledTimer(handler.GetObject());
        });
    }

    /// A path for VIPs only: one slot, and no spawns of its own.
    game::CustomerPath& PriorityPath(int slotCount = 1) {
        // Stands at x 7, so ordinary paths should end to the left of it. Making it is not enough:
        // pass it to Handler as `priority`.
        return Path(7, slotCount, [](game::CustomerPath& path) { path.autoSpawn = false; });
    }

    /// A doctor who looks around by the far wall when there is no bed to heal.
    game::InfirmaryBedWorker& Doctor(engine::Vector3 home, bool isRight = true,
                                     const std::function<void(game::InfirmaryBedWorker&)>& tune = {}) {
        // The container holds a single spot, so the idle cycle has one place to offer: the
        // doctor's home, with the pose half a unit forward of it.
        auto& container = Spawn<game::InteractableObjectContainer>();
        auto& spot = Spawn<game::PrisonInteractableObject>();
        content::PlaceSpot(spot, {"LookAround", home, {home + engine::kForward * 0.5f}});
        container.interactableObjects = {spot};
        return Spawn<game::InfirmaryBedWorker>([&](game::InfirmaryBedWorker& doctor) {
            content::FurnishNpc(doctor, content::appearances::Inmates(), 4);
            auto& cycle = doctor.GetObject().AddComponent<game::BasicTaskCycle>();
            cycle.taskBehaviour = {container};
            doctor.taskCycle = cycle;
            doctor.behaviourType = game::BehaviourAnimationType::DoctorHeal;
            doctor.isRight = isRight;
            doctor.GetTransform().SetPosition(home);
            // Runs after the defaults, the home position included, so a test can replace any of
            // them.
            if (tune) tune(doctor);
        });
    }

    /// Sends items into a storage as a carried stack drops them.
    static void Bring(game::Storage& storage, std::string_view kind, int count = 1, float flight = 0.2f) {
        for (int i = 0; i < count; ++i) {
            // The routines run side by side on the storage, so the items fly together and Bring
            // returns before the flights are over. Let time pass before checking what has arrived.
            storage.StartRoutine(storage.AddItem(Item(kind), flight, game::ProduceMethod::JumpOut));
        }
    }

    /// Everything the bed asks for, in flight.
    static void BringAll(game::InfirmaryBed& bed, float flight = 0.2f) {
        for (const auto& storage : bed.inputStorages) {
            // Brings what is still lacking: a capacity of 3 with 1 item inside gets 2 more, and a
            // full tray gets none. The first currency of each tray is used, as Bed gives each tray
            // just one.
            Bring(*storage, storage->currencies.at(0)->id, storage->Capacity() - storage->itemCount, flight);
        }
    }

    // Adds up the trays' capacities without taking off what already lies in them: capacities of 2
    // and 1 give 3, however many items have landed.
    static int Asked(const game::InfirmaryBed& bed) {
        int total = 0;
        for (const auto& storage : bed.inputStorages) total += storage->Capacity();
        return total;
    }

    // Searches anew at each call, so a list kept from earlier misses patients who have spawned
    // since.
    static std::vector<engine::Ref<game::CustomerBrainInfirmary>> Patients() {
        return engine::FindComponents<game::CustomerBrainInfirmary>();
    }

    /// Waits for a patient to lie on the bed and ask.
    [[nodiscard]] bool RunUntilAsking(const game::InfirmaryBed& bed, float seconds = 15) {
        // Gives false if the time runs out first, and the result must be used, so that a test does
        // not go on with a bed that has no request.
        return RunUntil([&] { return bed.HasRequest(); }, seconds);
    }

    // Handed to each path as its brainTemplate; a path's `tune` can put another in its place.
    engine::Ref<engine::Template> patient;
    engine::Ref<game::InfirmaryCustomerTaskManager> manager;
    // In the order of the Bed calls.
    Beds beds;
    Beds completed;
    Beds fulled;
};

}  // namespace support
