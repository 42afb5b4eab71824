// The desks with their seats, the plate cleaner and the bin, and the canteen's quest.

#include <fmt/format.h>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/particles.h"
#include "content/art/props/canteen_props.h"
#include "content/art/ui_kit.h"
#include "content/economy/currencies.h"
#include "content/layers.h"
#include "content/scenes/canteen/canteen.h"
#include "content/scenes/canteen/canteen_plan.h"
#include "content/scenes/canteen/tuning.h"
#include "content/templates/buildings.h"
#include "content/templates/carrying.h"
#include "content/templates/cleaning.h"
#include "content/templates/effects.h"
#include "content/templates/meshes.h"
#include "content/templates/quest_signs.h"
#include "content/templates/storages.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/spline/spline.h"
#include "idle/economy/building_item.h"
#include "prison/money/currency_spawner.h"
#include "quests/canteen/customer_desk.h"
#include "quests/canteen/customer_desk_controller.h"
#include "quests/canteen/customer_request_manager.h"
#include "quests/canteen/customer_seat.h"
#include "quests/cleaning/cleaner_state_controller.h"
#include "quests/cleaning/dirty_table_area.h"
#include "quests/core/quest_type.h"

namespace content {
namespace {

using namespace canteen_plan;
using namespace currencies;
using namespace palette;
using engine::SceneObject;

constexpr int kSeatsPerDesk = 4;
constexpr int kPlateCleanerLoad = 6;
constexpr float kSpongeSpeed = 2.6f;

/// A bar that fills while the table is wiped, and the mark that asks for it, both over the seat.
void AddCleaningSigns(game::DirtyTableArea& area, SceneObject& seat) {
    AddCleanBar(area, seat, {0, 1.9f, 0}, {120, 30}, {110, 24});

    // It bobs about its own origin, and comes back to it.
    SceneObject& anchor = seat.AddChild("MarkAnchor", {0, 1.25f, 0});
    SceneObject& mark = anchor.AddChild("Mark");
    AddMesh(mark, props::ExclamationMark());
    mark.SetActive(false);
    area.exclamationImage = mark;
}

/// The sponge runs over the diner's place on the table.
void AddSponge(game::DirtyTableArea& area, SceneObject& place) {
    SceneObject& path = place.AddChild("SpongePath", {0, 0.005f, 0});
    auto& spline = path.AddComponent<engine::Spline>();
    spline.closed = true;
    for (const Vector3& point : props::SpongePath()) spline.AddPoint(point);
    const Vector3 start = props::SpongePath().front() + Vector3(0, 0.005f, 0);
    SceneObject& sponge = place.AddChild("Sponge", start);
    AddMesh(sponge, props::Sponge());
    AddSpongeFollower(area, sponge, spline, kSpongeSpeed);
    area.startPoint = place.AddChild("SpongeStart", start).GetTransform();
    area.cleaningParticle = particles::Suds(sponge);
}

/// The seat's object stands at the sit point, facing the table, which lies towards +Z.
game::DirtyTableArea& AddTable(SceneObject& seat, const props::SeatPlace& where) {
    auto& area = seat.AddComponent<game::DirtyTableArea>();
    const float reach = std::abs(where.place.z - where.sitPoint.z);
    SceneObject& place = seat.AddChild("Place", {0, where.place.y, reach});
    SceneObject& dirt = place.AddChild("Dirt");
    AddMesh(dirt, props::TableDirt()).castShadows = false;
    dirt.SetActive(false);
    area.dirtMask = dirt;
    AddSponge(area, place);
    AddCleaningSigns(area, seat);

    // From behind the diner's back to the table's middle.
    SceneObject& zone = seat.AddChild("CleanZone");
    zone.SetLayer(layers::kZone);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    const float back = kBehindSeat + 0.45f, front = reach + 0.2f;
    box.SetSize({0.9f, 2, back + front});
    box.SetCenter({0, 1, (front - back) / 2});
    box.SetTrigger(true);
    area.cleanerStateController = zone.AddComponent<game::CleanerStateController>();
    return area;
}

/// `spots` lies where the table does, but does not grow with it.
game::CustomerSeat& AddSeat(SceneObject& table, SceneObject& spots, int index, game::CurrencySpawner& money) {
    const props::SeatPlace where = props::DeskSeat(kSeatsPerDesk, index);
    const std::string name = fmt::format("Seat{}", index + 1);
    SceneObject& object = table.AddChild(name, where.sitPoint, {0, where.yaw, 0});
    auto& seat = object.AddComponent<game::CustomerSeat>();
    seat.currencySpawner = money;
    seat.sitPoint = spots.AddChild(name + "SitPoint", where.sitPoint, {0, where.yaw, 0}).GetTransform();
    const float reach = std::abs(where.place.z - where.sitPoint.z);

    SceneObject& plate = object.AddChild("Plate", {0, where.place.y, reach});
    auto& input = plate.AddComponent<game::InputStorage>();
    input.accessManager = false;
    input.currencies = {Get(kTrayPlate)};
    input.capacity = 1;
    input.slots = {plate.AddChild("Slot").GetTransform()};
    seat.inputStorages = {input};

    // Cleared by whoever stands behind the diner's back.
    SceneObject& trash = object.AddChild("Trash", {0, 0, -kBehindSeat});
    seat.trashOutputStorage = AddOutputStorage(trash, {.currencies = {kDirtyPlate},
                                                       .capacity = 1,
                                                       .id = "CanteenTrash",
                                                       .pileAt = {0, where.place.y, kBehindSeat + reach},
                                                       .hasStand = false,
                                                       .hasLabel = false,
                                                       .zoneSize = {0.9f, 1.0f}});
    seat.dirtyTableArea = AddTable(object, where);
    return seat;
}

game::CustomerDesk& AddDesk(CanteenLevel& canteen, SceneObject& root, size_t index) {
    const CanteenTuning::Desk& tuning = CanteenTuningFile().desks[index];
    SceneObject& object = root.AddChild(fmt::format("Desk{}", index + 1), kDesks[index]);
    auto& desk = object.AddComponent<game::CustomerDesk>();
    FurnishBuilding(desk, {.item = DeskItem(index), .isAvailable = index == 1, .isUnlocked = index == 0}, "food",
                    {1.9f, props::kTableHeight, 0.8f});

    SceneObject& table = AddOpenPart(desk, "Table");
    AddMesh(table, props::MessDesk(kSeatsPerDesk));
    // The seats are handed out as soon as the desk is bought, while the table still grows into place from its middle:
    // a diner sent to a seat then would head for a point inside the table, and stand beside it for good.
    SceneObject& spots = object.AddChild("Spots");
    // At the end towards the kitchen's way in, so that the walk from the money back to the food passes behind no
    // diner's back, where the hands would fill with a plate.
    SceneObject& pile = AddOpenPart(desk, "Money", {-kMoneyAlong, 0, 0}, 90);
    game::CurrencySpawner& money = AddMoneyPile(pile, tuning.id + "_money");
    if (index == 0) canteen.payPile = money;

    for (int i = 0; i < kSeatsPerDesk; ++i)
        desk.seats.emplace_back(canteen.seats.emplace_back(AddSeat(table, spots, i, money)));
    canteen.desks.emplace_back(desk);
    return desk;
}

void AddPlateCleaner(CanteenLevel& canteen, SceneObject& root) {
    SceneObject& machine = root.AddChild("PlateCleanerMachine", kPlateCleaner);
    AddMesh(machine, props::PlateCleaner());
    auto& block = machine.AddComponent<engine::BoxCollider>();
    block.SetSize(props::kPlateCleanerSize);
    block.SetCenter({0, props::kPlateCleanerSize.y / 2, 0});

    // Its user stands before the loading table, between the machine and the low front wall.
    const Vector3 drop = kPlateCleaner + props::kPlateCleanerDrop;
    constexpr float kReach = 1.05f;
    SceneObject& object = root.AddChild("PlateCleaner", {drop.x, 0, drop.z + kReach}, {0, 180, 0});
    auto& cleaner = AddInputStorage<game::DirtyPlateStorage>(object, {.currencies = {kDirtyPlate},
                                                                      .capacity = kPlateCleanerLoad,
                                                                      .id = "PlateCleaner",
                                                                      .pileAt = {0, drop.y, kReach},
                                                                      .hasStand = false,
                                                                      .zoneSize = {1.3f, 1.2f}});
    cleaner.cleanDuration = 1.2f;
    cleaner.particleSystem = particles::Suds(machine.AddChild("Suds", {0.3f, 1.2f, 0.3f}));
    canteen.plateStorages.emplace_back(cleaner);
}

}  // namespace

void AddCanteenDining(CanteenLevel& canteen) {
    SceneObject& root = canteen.scene.Add("Dining");
    auto& seats = AddLevelManager<game::CustomerDeskController>(canteen.scene, "Seats");
    seats.endPoint = canteen.scene.Add("DinersExit", kDinersExit).GetTransform();
    seats.trashItem = ItemTemplate(kDirtyPlate);
    AddLevelManager<game::CustomerRequestManager>(canteen.scene, "DinerOrders");

    for (size_t i = 0; i < kDeskCount; ++i) AddDesk(canteen, root, i);
    for (size_t i = 1; i + 1 < kDeskCount; ++i) canteen.desks[i]->nextBuildings = {canteen.desks[i + 1]};
    canteen.buildings.insert(canteen.buildings.end(), canteen.desks.begin(), canteen.desks.end());
    AddBuildingManager(root, canteen.buildings);

    AddPlateCleaner(canteen, root);
    // Whatever the hands may hold goes in, the reward's gold meals too, which would otherwise stay in them while the
    // soup counter is full.
    canteen.trashBin = AddTrashBin(root.AddChild("CanteenBin", kTrashBin, {0, 180, 0}),
                                   {kSoup, kHotDog, kApple, kSandwich, kGoldFood, kDirtyPlate});
    canteen.trashBin->GetObject().GetTransform().Find("Bin/Model")->GetComponent<engine::MeshRenderer>()->mesh =
        props::TrashBin();

    AddCustomerQuest(canteen, canteen.scene.Add("FoodQuest", kQuestSign), game::QuestType::Food, "food_quest",
                     kRoomQuestSignUnitsPerMetre);
}

}  // namespace content
