/*
 * Builds what leads the player through the level: camera shows and arrows for the quests and, in
 * the first prison, the scripted first night. AddTutorial creates one LevelDigOnBoardingHandler
 * and passes it through AddEvening, AddNight and AddFirstDay, which each fill in their own part of
 * it. The first day reuses a target set in the evening, so that order matters. Targets are often
 * empty marker objects whose transforms are given to arrows and cameras. Shows are tied to their
 * steps by text ids, and flags and channels carry the news that the tutorial is over.
 */
#include "content/scenes/dig/first_night.h"

#include "content/art/character/held_items.h"
#include "content/art/particles.h"
#include "content/art/props/cell_props.h"
#include "content/channels.h"
#include "content/flags.h"
#include "content/layers.h"
#include "content/scenes/dig.h"
#include "content/scenes/dig/key_tutorials.h"
#include "content/templates/onboarding.h"
#include "content/templates/storages.h"
#include "digging/level/prison_level_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/ui/button.h"
#include "firstplay/onboarding/onboarding.h"
#include "firstplay/tutorials/boarding_pickaxe.h"
#include "firstplay/tutorials/guider_to_cell.h"
#include "firstplay/tutorials/level_dig_on_boarding_handler.h"
#include "firstplay/tutorials/quest_camera_show_handler.h"
#include "presentation/buttons/clicker_button.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/money/currency_spawner.h"
#include "prison/rooms/prison_room.h"
#include "prison/rooms/room_part.h"
#include "quests/core/quest_type.h"
#include "quests/mop/mop_area.h"
#include "quests/mop/mop_zone.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using game::LevelDigOnBoardingHandler;
using game::QuestType;

// The position is relative to the parent. Callers pass level coordinates, which works because
// their parents are added to the scene without a position of their own.
Transform& Mark(SceneObject& parent, std::string name, Vector3 position) {
    return parent.AddChild(std::move(name), position).GetTransform();
}

/// Where the shows of the mop's floor look: at its sign, past the pick-up. Centred on the pick-up, the sign stood where
/// the day's reminder shows at the top of the screen, and passed under it on the camera's way there and back.
Transform& MopShowPoint(const DigLevel& dig) {
    // The search includes inactive objects, so the sign is found even while it is switched off.
    // The mop's floor must have been built by then.
    return dig.mop->GetComponentInChildren<game::MopCanvas>(engine::Inactive::Include)->GetTransform();
}

/// Where the shows of a work room's doorway look: at the sign over its door, for the same reason, rather than at the
/// mat in front of it, which stays in sight below.
Transform& DoorwayShowPoint(SceneObject& root, std::string name, plan::WorkRoom room) {
    return Mark(root, std::move(name), plan::DoorwayTo(room).door + props::kDoorwaySign);
}

/// Underground, only the arrow that faces the mining camera can be read.
game::IdleShowGroup UndergroundArrowTo(Transform& target) {
    // Only the player's arrow is filled in; the group's other targets keep their defaults.
    game::IdleShowGroup group;
    group.playerArrow = target;
    return group;
}

// Everything is left waiting: the flight is paused and the collider is off. Both are handed to the
// BoardingPickaxe, which gets control of when the throw starts and when the pickaxe can be
// touched.
game::BoardingPickaxe& AddPickaxe(SceneObject& root, const plan::Cell& cell) {
    // It is thrown in through the window.
    auto& path = root.AddChild("PickaxePath", cell.center).AddComponent<engine::Spline>();
    // The points are relative to the cell's centre. The path enters at a height of 2.4, peaks at
    // 2.6 and comes down to 1.3, where the pickaxe ends its flight.
    for (const Vector3& point : {Vector3(0.3f, 2.4f, -2.7f), Vector3(0.9f, 2.6f, -1.6f), Vector3(1.3f, 1.3f, 0.2f)})
        path.AddPoint(point);

    SceneObject& object = root.AddChild("FirstPickaxe");
    object.SetLayer(layers::kPlayerTrigger);
    // The picture is a child, so its turn, offset and scale of 1.7 leave the 0.45 reach and the
    // flight of the parent as they are.
    SceneObject& model = object.AddChild("Model", {0, 0, -0.5f}, {90, 0, 0});
    model.GetTransform().SetLocalScale(Vector3(1.7f));
    auto& picture = model.AddComponent<engine::MeshRenderer>();
    picture.mesh = PickaxeMesh();
    picture.OwnMaterial()->glow = 0.9f;
    particles::Twinkle(object.AddChild("Twinkle")).playOnEnable = true;

    auto& reach = object.AddComponent<engine::SphereCollider>();
    reach.SetTrigger(true);
    reach.SetRadius(0.45f);
    reach.SetEnabled(false);

    auto& flight = object.AddComponent<engine::SplineFollower>();
    flight.SetPath(path);
    flight.speed = 2.8f;
    flight.facing = engine::SplineFacing::None;
    // Without the pause the pickaxe could set off as soon as the level starts, before its step in
    // the tutorial.
    flight.Pause();

    auto& pickaxe = object.AddComponent<game::BoardingPickaxe>();
    pickaxe.collider = reach;
    pickaxe.splineController = flight;
    // The end of the path is what tells the pickaxe that it has arrived, so a path must be set for
    // the step to go on.
    flight.onEndReached.AddAuthored(&pickaxe, &game::BoardingPickaxe::OnReached);
    return pickaxe;
}

void AddEvening(LevelDigOnBoardingHandler& tutorial, DigLevel& dig) {
    SceneObject& root = tutorial.GetObject();
    const plan::Cell cell = plan::CellAt(0);

    // Somebody's forgotten savings: no mat marks the place, as nothing is ever paid there again.
    SceneObject& stash = root.AddChild("FirstMoney", cell.center + Vector3(-1.3f, 0, -1.25f));
    tutorial.currencySpawner = AddMoneyPile(stash, "");
    // Only the renderers are disabled, and only those present now, so the spawner keeps working
    // and money that appears later is not hidden by this.
    for (const auto& mat : stash.GetComponentsInChildren<engine::Renderer>()) mat->SetEnabled(false);
    tutorial.moneyAmount = 10;
    tutorial.moneyValue = 2;
    tutorial.boardingMoneyShowGroup = ArrowsTo("first_money", tutorial.currencySpawner->GetTransform());

    tutorial.boardingPickaxe = AddPickaxe(root, cell);
    tutorial.boardingPickaxeShowGroup = ArrowsTo("first_pickaxe", tutorial.boardingPickaxe->GetTransform());

    // Looks the part up by its type, not by its place in the list. The first room must already
    // have a Mine part when this runs.
    tutorial.playerRoomMinePart =
        *std::ranges::find(dig.rooms[0]->roomParts, game::RoomPartType::Mine, &game::RoomPart::roomPartType);
    // AddFirstDay takes this group's showArrow again for the return to the cell.
    tutorial.boardingMineShowGroup = ArrowsTo("first_mine", Mark(root, "FirstShaft", cell.miningPoint));
}

void AddNight(LevelDigOnBoardingHandler& tutorial, DigLevel& dig) {
    SceneObject& root = tutorial.GetObject();
    const plan::Cell cell = plan::CellAt(0);
    // The bottom of the shaft: straight below the mining point in x, but at the tunnel floor's
    // height and in the digging plane's depth.
    const Vector3 foot{cell.miningPoint.x, plan::kTunnelFloorY, plan::kDigZ};

    // The trigger's origin lies halfway between the foot and the mining point, so the box can be
    // centred on it without an offset.
    SceneObject& shaft = root.AddChild("GuiderToCell", (foot + cell.miningPoint) / 2.0f);
    shaft.SetLayer(layers::kPlayerTrigger);
    auto& volume = shaft.AddComponent<engine::BoxCollider>();
    volume.SetTrigger(true);
    // The tunnel floor is below zero, so the minus turns it into a positive height. With a floor
    // at -4 and a mining point at 0, the box is 4 high around -2 and fills the shaft from end to
    // end.
    volume.SetSize({0.4f, -plan::kTunnelFloorY, 1});
    tutorial.guider = shaft.AddComponent<game::GuiderToCell>();
    tutorial.boardingTunnelShowGroup = UndergroundArrowTo(Mark(root, "LadderFoot", foot + Vector3(1.5f, 0.9f, 0)));
    // The first marker is beside the ladder, 1.5 along x from its foot, and the second is 2 above
    // the mining point: one leads him along the tunnel, the other up.
    tutorial.boardingLadderShowGroup = UndergroundArrowTo(Mark(root, "LadderTop", cell.miningPoint + Vector3(0, 2, 0)));

    AddMaskTutorial(dig.scene);
    tutorial.mineButton = dig.digButton;
    const auto press = std::make_shared<game::MaskUIGroup>();
    // The mask needs both the button's transform, as the thing to bring forward, and the button
    // itself, as the thing to press. They must belong to the same dig button.
    press->pairs = {game::TransformParentPair(dig.digButton->GetTransform())};
    press->button = dig.digButton->button;
    press->autoNext = press->hasTween = true;
    tutorial.onBoardingMasks = {press};
}

void AddFirstDay(LevelDigOnBoardingHandler& tutorial, DigLevel& dig, game::Onboarding& onboarding) {
    tutorial.mopZone = dig.mop->mopZone;
    tutorial.mopCurrencySpawner = dig.mop->currencySpawner;
    // The camera show and the arrows below it use the same id, "first_mop", so rename both or
    // neither. The camera looks at the sign while the arrows lead to the zone itself.
    AddCameraShow(onboarding, "first_mop", MopShowPoint(dig));
    tutorial.boardingMopShowGroup = ArrowsTo("first_mop", dig.mop->mopZone->GetTransform());
    tutorial.boardingMopMoneyShowGroup = ArrowsTo("first_wages", dig.mop->currencySpawner->GetTransform());
    // Needs AddEvening to have filled in the mine's group; before that there is no target to copy.
    tutorial.boardingRoomShowGroup =
        ShowAndArrowsTo(onboarding, "first_return", tutorial.boardingMineShowGroup.showArrow);

    SceneObject& root = tutorial.GetObject();
    // The area points are the doorways' entrances, where he has to walk; the camera shows below
    // look at the signs over the doors instead.
    tutorial.laundryAreaPoint = Mark(root, "LaundryArea", plan::DoorwayTo(plan::WorkRoom::Laundry).entrance);
    tutorial.foodAreaPoint = Mark(root, "CanteenArea", plan::DoorwayTo(plan::WorkRoom::Canteen).entrance);
    AddCameraShow(onboarding, "laundry", DoorwayShowPoint(root, "LaundrySign", plan::WorkRoom::Laundry));
    AddCameraShow(onboarding, "food", DoorwayShowPoint(root, "CanteenSign", plan::WorkRoom::Canteen));
}

void AddTutorial(DigLevel& dig, game::Onboarding& onboarding) {
    SceneObject& root = dig.scene.Add("DigTutorial");
    auto& tutorial = root.AddComponent<LevelDigOnBoardingHandler>();
    dig.references.onboardingBaseHandler = tutorial;
    // AddQuestShows and the inmates' interaction switch both wait for this flag, so its name has
    // to stay the same in all these places.
    tutorial.invoker = flags::AddInvoker(root, "dig_tutorial_done");
    tutorial.eventId = "dig";
    tutorial.OnShowBoardingButtonEvent = Channel("FirstWagesCollected");
    tutorial.OnTutorialDoneEvent = Channel("DigTutorialDone");
    // The handler is given the channel of this name two lines up and the day cycle listens to it
    // here, so the end of the tutorial reaches the day cycle without either knowing the other.
    Listen(root, "DigTutorialDone").AddAuthored(&*dig.dayCycle, &game::DayCycleManager::OnBoardingDone);

    AddEvening(tutorial, dig);
    AddNight(tutorial, dig);
    AddFirstDay(tutorial, dig, onboarding);
}

void AddQuestShows(DigLevel& dig) {
    SceneObject& root = dig.scene.Add("QuestShows");
    // Quest shows wait until the tutorial is done and he is out of the mine, so they do not cut
    // into either.
    auto& mayShow = flags::AddListener(root, {flags::Held("dig_tutorial_done"), flags::Absent("in_mine")});
    auto& isOutside = flags::AddListener(root, {flags::Absent("in_room")});
    auto& shows = root.AddComponent<game::QuestCameraShowHandler>();
    shows.mainShowListener = mayShow;
    shows.roomShowListener = isOutside;

    // Each looks at the place's sign, and its arrows lead to where the work begins.
    const auto lookAndArrows = [&](QuestType type, Transform& look, Transform& place) {
        // LookAndArrowsTo gets the sign as its target; the two arrows are then moved to the place
        // of work, which leaves only the camera on the sign.
        game::IdleShowGroup group = LookAndArrowsTo(shows.GetOnboardingId(type), look);
        group.showArrow = group.worldArrow = place;
        shows.groups.push_back(group);
    };
    Transform& laundry = Mark(root, "LaundryShow", plan::DoorwayTo(plan::WorkRoom::Laundry).entrance);
    Transform& laundrySign = DoorwayShowPoint(root, "LaundrySign", plan::WorkRoom::Laundry);
    lookAndArrows(QuestType::WashClothes, laundrySign, laundry);
    // Washing and ironing happen in the same laundry, so they share both markers and differ only
    // in their id.
    lookAndArrows(QuestType::IronClothes, laundrySign, laundry);
    lookAndArrows(QuestType::Infirmary, DoorwayShowPoint(root, "InfirmarySign", plan::WorkRoom::Infirmary),
                  Mark(root, "InfirmaryShow", plan::DoorwayTo(plan::WorkRoom::Infirmary).entrance));
    lookAndArrows(QuestType::Mop, MopShowPoint(dig), dig.mop->mopZone->GetTransform());

    // Purses are wherever the inmates are, so no arrow could point at them.
    game::IdleShowGroup yard =
        LookAndArrowsTo(shows.GetOnboardingId(QuestType::StealCurrency), Mark(root, "YardShow", plan::ZoneCenter(1)));
    // Both arrows are cleared after the group is built, which leaves a camera show alone.
    yard.showArrow = yard.worldArrow = nullptr;
    shows.groups.push_back(yard);

    // Here the camera and the arrows keep the same target, the player's own room, under both of
    // the handler's room ids.
    for (const char* id : {shows.RoomId, shows.RoomShowedId})
        shows.groups.push_back(LookAndArrowsTo(id, dig.controller->playerRoomPoint));
}

}  // namespace

// AddOnboarding comes first because the key tutorials and the first night both take its result. In
// the second prison the function ends after the quest shows and key tutorials, so neither tutorial
// nor arrival is made there.
void AddGuidance(DigLevel& dig) {
    game::Onboarding& onboarding = AddOnboarding(dig, plan::kYardView.Offset(), plan::kYardView.lens);
    AddQuestShows(dig);
    AddKeyTutorials(dig, onboarding);
    if (dig.IsSecond()) return;
    // The tutorial must have started before the cut-scene's manager says that it is over.
    AddTutorial(dig, onboarding);
    AddArrival(dig);
}

}  // namespace content
