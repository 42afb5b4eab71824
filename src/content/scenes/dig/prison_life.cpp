/*
 * Peoples the prison: the spots where characters act, the guards, the yard's sitters and athletes,
 * the gang and the steal quest. Much of it is handed to the level controller, so the controller,
 * the rooms and the layout must be there first. Yard spots are split in two by IsSeat: seats go to
 * the sitters' own container, and the others to the controller's list. The sitters change between
 * day and night tasks, while the athletes stay in place and only show by day.
 */
#include "content/scenes/dig/prison_life.h"

#include "content/characters/appearances.h"
#include "content/characters/extras.h"
#include "content/characters/guard.h"
#include "content/characters/prison_npc.h"
#include "content/flags.h"
#include "content/templates/effects.h"
#include "content/templates/gang.h"
#include "content/templates/stealing.h"
#include "digging/level/prison_level_controller.h"
#include "engine/engine.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/states/game_state_listener.h"
#include "prison/gang/gang_references.h"
#include "prison/npc/base_npc.h"
#include "prison/npc/guard_brain.h"
#include "prison/npc/interactable_object_container.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/npc/task_cycle.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/interactable_process_listener.h"
#include "prison/rooms/prison_room.h"
#include "prison/stealing/steal_quest.h"

namespace content {
namespace {

using engine::SceneObject;
using game::PrisonInteractableObject;

constexpr float kStrollSpeed = 1.7f;
/// How many come to the yard's seats by day.
constexpr size_t kSitterCount = 8;

// The object is named after its behaviour, so siblings can share a name. Keep the returned
// reference, since a search by name may find another spot.
template <class Spot = PrisonInteractableObject>
Spot& AddSpot(SceneObject& parent, const plan::Spot& place) {
    auto& spot = parent.AddChild(std::string(place.behaviour)).AddComponent<Spot>();
    PlaceSpot(spot, place);
    return spot;
}

/// Those who take such a seat stay on it all day.
bool IsSeat(const plan::Spot& spot) { return spot.behaviour == "SitTalk" || spot.behaviour == "SitExchange"; }

/// Nobody stops beside the floor while it is being mopped.
void KeepMopFloorClear(SceneObject& root, const std::vector<engine::Ref<PrisonInteractableObject>>& spots) {
    auto& cordon = root.AddComponent<game::InteractableProcessListener>();
    cordon.processLister = flags::AddListener(root, {flags::Held("mopping")});
    // Picks the Thinking spots whose approach point is nearer to the middle of the mopped floor
    // than one zone width. A spot at exactly that distance is left out.
    std::ranges::copy_if(spots, std::back_inserter(cordon.interactableObjects), [](const auto& spot) {
        return spot->type == game::BehaviourAnimationType::Thinking &&
               engine::Distance(spot->navmeshPoint->Position(), plan::kMopFloor.Center()) < plan::kZoneWidth;
    });
}

void AddSpots(DigLevel& dig) {
    SceneObject& root = dig.scene.Add("Spots");
    auto& listed = dig.controller->interactableObjects;
    for (int index = 0; index < plan::kCellCount; ++index) {
        const plan::Cell cell = plan::CellAt(index);
        SceneObject& inside = dig.rooms[index]->GetObject().AddChild("Spots");
        // The spots inside hang on the cell's room, which must exist for every cell, and stay out
        // of the controller's list. Only the check from outside is listed.
        for (const plan::Spot& spot : cell.spots) AddSpot<game::PrisonRoomInteractableObject>(inside, spot);
        listed.emplace_back(AddSpot(root, cell.checkFromOutside));
    }

    const plan::Yard yard = plan::YardOf(dig.layout);
    for (const plan::Spot& spot : yard.spots) {
        // Seats are skipped because AddSitters makes them for its own container. Without this test
        // each seat would be built twice.
        if (!IsSeat(spot)) listed.emplace_back(AddSpot(root, spot));
    }
    // From the corridor one looks over the yard, and from the fence back at the cells.
    for (const engine::Vector3& point : yard.patrol) {
        // The corridor has the smaller z, so a point at kYardBackZ - 1 looks along yaw 0, and one
        // at kYardBackZ or beyond turns to 180.
        const float yaw = point.z < plan::kYardBackZ ? 0 : 180;
        listed.emplace_back(AddSpot(root, {"Thinking", point, {point, yaw}}));
    }

    // Works on the list as it is now, so it has to follow the yard and patrol spots. One listed
    // later would not be closed during mopping.
    KeepMopFloorClear(root, listed);

    // Kept out of the shared list and given to the controller by itself.
    auto& escape = AddSpot(root, {"CheckInsideOfRoom", plan::kEscapeGuard.position, plan::kEscapeGuard});
    escape.isEnvironment = true;
    dig.controller->guardOutsideCheckInteractable = escape;
    dig.controller->guardEscapeSpawnPoint = root.AddChild("GuardSpawn", plan::kGuardSpawn.position).GetTransform();
}

void AddGuards(DigLevel& dig) {
    // A post in the corridor, one metre before the yard's back line and two to the side of the
    // cell's middle. The yaw of 90 or -90 makes the guard look along the corridor.
    const auto post = [](int cell, float yaw) {
        return plan::Place{{plan::CellX(cell) - 2, 0, plan::kYardBackZ - 1}, yaw};
    };
    const std::pair<plan::Place, std::string_view> guards[] = {
        {plan::kGuardSpawn, "guard_round"},
        {post(1, -90), "guard_poke"},
        {post(3, 90), "guard_round"},
        {post(4, -90), "guard_poke"},
    };
    auto& active = dig.controller->activeGuards;
    for (const auto& [place, eventSet] : guards) {
        // The list grows with each pass, so an empty one gives Guard1 to Guard4. The place is set
        // before AddGuard, which then works on an object that already stands at its post.
        SceneObject& object = dig.scene.Add(fmt::format("Guard{}", active.size() + 1), place.position);
        object.GetTransform().SetEulerAngles(place.Angles());
        active.emplace_back(AddGuard(object, eventSet));
    }
}

// The container is a component of the given object and its spots are children of it, so each call
// needs an object of its own to keep the sets apart.
game::InteractableObjectContainer& AddContainer(SceneObject& object, const std::vector<plan::Spot>& places) {
    auto& container = object.AddComponent<game::InteractableObjectContainer>();
    for (const plan::Spot& place : places) {
        container.interactableObjects.emplace_back(AddSpot(object, place))->isEnvironment = true;
    }
    return container;
}

/// They sleep in another wing, behind the door of a work room.
plan::Spot Dormitory(size_t sitter) {
    // The remainder deals the sitters out over the doors in turn. With three work rooms, say,
    // sitters 0, 3 and 6 would share the first.
    const plan::Doorway doorway = plan::DoorwayTo(static_cast<plan::WorkRoom>(sitter % plan::kWorkRoomCount));
    return {"Tired", doorway.entrance, {doorway.door - engine::Vector3(0, 0, 1), 180}};
}

void AddSitters(DigLevel& dig, SceneObject& root) {
    std::vector<plan::Spot> seats = plan::YardOf(dig.layout).spots;
    // The opposite of the filter in AddSpots, so each yard spot is built by just one of the two.
    std::erase_if(seats, std::not_fn(IsSeat));
    auto& allSeats = AddContainer(root.AddChild("Seats"), seats);
    // All sitters share this one container, so no seat belongs to anyone.
    allSeats.interactableGetType = game::InteractableGetType::Random;

    for (size_t i = 0; i < kSitterCount; ++i) {
        const plan::Spot bed = Dormitory(i);
        SceneObject& object = root.AddChild(fmt::format("Sitter{}", i + 1), bed.approach);
        auto& cycle = object.AddComponent<game::DayBasedTaskCycle>();
        cycle.taskBehaviourDay = {allSeats};
        // Each sitter has a container with a single bed. It hangs on the root and not on the
        // sitter, or the bed would move along with him.
        cycle.taskBehaviourNight = {AddContainer(root.AddChild("Dormitory"), {bed})};

        auto& sitter = object.AddComponent<game::DayBasedNpc>();
        FurnishNpc(sitter, appearances::Inmates(), kStrollSpeed);
        // Once the squid pack is owned, the yard's idlers wear its whole costumes.
        sitter.skinProperty = i % 2 == 0 ? game::SquidSkinProperty::Man : game::SquidSkinProperty::Woman;
        sitter.taskCycle = cycle;
        sitter.actionContainer.loopingEnabled = true;
        sitter.actionContainer.useMovementDelay = true;
        // Assigned after the two settings above, so that the night takes them as well.
        sitter.actionContainerNight = sitter.actionContainer;
    }
}

void AddAthletes(DigLevel& dig, SceneObject& root) {
    for (const plan::Spot& spot : plan::YardOf(dig.layout).exercises) {
        // Athletes do not walk to their spot, so they are put straight into its pose and the
        // approach point is not used.
        SceneObject& object = root.AddChild(std::string(spot.behaviour), spot.pose.position, spot.pose.Angles());
        AddExtra(object, spot.behaviour);
        // Shrunk rather than switched off by night, which would stop the clip for good.
        effects::While(root, {flags::Held("day")}, {effects::Pop(object)});
    }
}

}  // namespace

void AddSpotsAndGuards(DigLevel& dig) {
    AddSpots(dig);
    AddGuards(dig);
}

void AddExtras(DigLevel& dig) {
    SceneObject& root = dig.scene.Add("Extras");
    AddSitters(dig, root);
    AddAthletes(dig, root);
}

// Writes to the controller, so it must come after AddLevelControl.
void AddGang(DigLevel& dig) {
    dig.controller->gangCharacterData = GangMembers();
    dig.controller->gangLevelReferenceManager = AddGangReferences(dig);
}

void AddStealQuest(DigLevel& dig) {
    // The ring is built on the player's object and so moves with him, while the quest has an
    // object of its own.
    AddStealRing(dig.player->GetObject());

    SceneObject& object = dig.scene.Add("StealQuest");
    auto& quest = object.AddComponent<game::StealQuest>();
    quest.type = game::QuestType::StealCurrency;
    quest.gameStateInvoker = flags::AddInvoker(object, "steal_quest");
    dig.references.questItems.emplace_back(quest);
}

}  // namespace content
