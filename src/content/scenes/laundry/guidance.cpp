// The washing and ironing tutorials, and the arrows to the way out.

#include "content/flags.h"
#include "content/scenes/laundry/laundry.h"
#include "content/scenes/laundry/laundry_plan.h"
#include "content/templates/onboarding.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/tutorials/level_laundry_ironing_onboarding_handler.h"
#include "firstplay/tutorials/level_laundry_on_boarding_handler.h"
#include "firstplay/tutorials/quest_exit_shower.h"
#include "idle/buildings/converter.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"
#include "presentation/levels/map_change_point.h"
#include "quests/core/quest_controller.h"

namespace content {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using game::LevelLaundryOnBoardingHandler;

/// A mark that stands where the machines next want the player: at finished clothes, or else at an input.
Transform& AddMachineMark(SceneObject& parent, std::string name, const std::vector<Ref<game::Converter>>& machines) {
    // The mark starts at the first machine's input. The list must not be empty, or at() throws.
    Transform& mark =
        parent.AddChild(std::move(name), machines.at(0)->inputStorage->GetTransform().Position()).GetTransform();
    // The handlers outlive this function, so each holds its own copy of the machine's Ref. The
    // mark is a Transform in the scene, not a local, and may be held by reference.
    for (const Ref<game::Converter>& machine : machines) {
        machine->onConverted.AddAuthored(
            &mark, [&mark, machine] { mark.SetPosition(machine->outputStorage->GetTransform().Position()); });
        // While finished items remain, the mark stays at the output; taking the last one sends it
        // back to that machine's input. With several machines, the latest of these events decides
        // where it stands.
        machine->onItemTaken.AddAuthored(&mark, [&mark, machine] {
            if (!machine->outputStorage->HasItem()) mark.SetPosition(machine->inputStorage->GetTransform().Position());
        });
    }
    return mark;
}

// Gives the handler the storages and machines of the work, then something to point at for each
// step. The machines, the counters and the exit must exist by now, since their transforms are read
// here. The handler is returned because the ironing tutorial borrows its first two arrow groups.
LevelLaundryOnBoardingHandler& AddWashingTutorial(LaundryLevel& laundry, game::Onboarding& onboarding) {
    SceneObject& root = laundry.scene.Add("WashingTutorial");
    auto& tutorial = root.AddComponent<LevelLaundryOnBoardingHandler>();
    laundry.references.onboardingBaseHandler = tutorial;
    tutorial.invoker = flags::AddInvoker(root, "laundry_tutorial_done");
    tutorial.eventId = "laundry";
    tutorial.dirtyStorage = laundry.dirtyPiles;
    tutorial.dirtyConverter = laundry.washers;
    tutorial.cleanStorage = {laundry.washCounter};
    tutorial.cleanConverter = laundry.ironers;
    tutorial.smokedStorages = {laundry.ironCounter};
    tutorial.mopAreaPoint = laundry.exit->GetTransform();

    // Index 0 is the chute's pile, as the machines are added before the basket.
    tutorial.boardingDirtyShowGroup = ShowAndArrowsTo(onboarding, "dirty_pile", laundry.dirtyPiles[0]->GetTransform());
    // There are several washers, so the arrows follow a moving mark instead of one machine.
    Transform& washers = AddMachineMark(root, "WasherMark", laundry.washers);
    tutorial.boardingDirtyConverterShowGroup = ShowAndArrowsTo(onboarding, "washer", washers);
    // Must come after the assignment above, which would replace it. The position is read once, so
    // this arrow stays at the first washer's input when the mark moves on.
    tutorial.boardingDirtyConverterShowGroup.showArrow =
        root.AddChild("WasherArrow", washers.Position()).GetTransform();
    tutorial.boardingCleanStorageShowGroup = ArrowsTo("wash_counter", laundry.washCounter->GetTransform());
    tutorial.boardingCleanConverterShowGroup =
        ShowAndArrowsTo(onboarding, "ironer", AddMachineMark(root, "IronerMark", laundry.ironers));
    tutorial.boardingSmokeStorageShowGroup =
        ShowAndArrowsTo(onboarding, "laundry_iron", laundry.ironCounter->GetTransform());
    tutorial.boardingPrisonShowGroup = ShowAndArrowsTo(onboarding, "prison", laundry.exit->GetTransform());
    return tutorial;
}

// Listens for the level to be ready and then plays two steps borrowed from the washing tutorial:
// first to the dirty pile, then to the washer.
void AddIroningTutorial(LaundryLevel& laundry, LevelLaundryOnBoardingHandler& washing) {
    SceneObject& root = laundry.scene.Add("IroningTutorial");
    auto& tutorial = root.AddComponent<game::LevelLaundryIroningOnboardingHandler>();
    tutorial.laundryOnBoarding = washing;
    tutorial.invoker = flags::AddInvoker(root, "ironing_tutorial_done");

    // It has nothing to say until a load is washed, so the arrows lead that far first.
    flags::AddListener(root, {flags::Held("level_ready")}).onStateUpdated.AddAuthored(&root, [&](bool isReady) {
        // Does nothing when the flag goes down or when this tutorial is disabled.
        if (!isReady || !tutorial.IsEnabled()) return;
        washing.boardingDirtyShowGroup.StartOnboarding();
        for (const auto& pile : washing.dirtyStorage) {
            // Dirty clothes may be taken from the chute or from the basket, so both piles are
            // listened to. The first removal from either drops the listeners on both, so that the
            // washer's arrows start once and not at each item picked up.
            pile->onItemRemoved.Add(&root, [&] {
                for (const auto& each : washing.dirtyStorage) each->onItemRemoved.RemoveAll(&root);
                washing.boardingDirtyConverterShowGroup.StartOnboarding();
            });
        }
    });
}

// Points to the exit when a quest is selected and when the daily quests are completed, but only if
// the exit's trigger is then active.
void AddWayOut(LaundryLevel& laundry) {
    auto& shower = laundry.scene.Add("ExitShower").AddComponent<game::QuestExitShower>();
    shower.target = laundry.exit->GetTransform();

    // Holds its own copy of the exit's Ref: the LaundryLevel is a local of FurnishLaundry and is
    // gone by the time these events fire.
    const auto pointIfOpen = [exit = laundry.exit] {
        // The states are loaded first, because the check on the next line reads what the trigger
        // is after that.
        exit->LoadStates();
        if (exit->trigger->IsActiveAndEnabled()) ArrowsTo("", exit->GetTransform()).StartOnboarding();
    };
    game::QuestController::onQuestSelected.AddAuthored(&shower, pointIfOpen);
    game::QuestController::OnDailyQuestsCompleted.AddAuthored(&shower, pointIfOpen);
}

}  // namespace

// The washing tutorial is an argument of the ironing one, so it is complete before the ironing one
// starts to use its arrow groups.
void AddLaundryGuidance(LaundryLevel& laundry) {
    game::Onboarding& onboarding = AddOnboarding(laundry, laundry_plan::kView.Offset(), laundry_plan::kView.lens);
    AddIroningTutorial(laundry, AddWashingTutorial(laundry, onboarding));
    AddWayOut(laundry);
}

}  // namespace content
