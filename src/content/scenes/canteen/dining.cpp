// The desks with their seats, the plate cleaner and the bin, and the canteen's quest.

#include <fmt/format.h>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/particles.h"
#include "content/art/ui_kit.h"
#include "content/economy/currencies.h"
#include "content/layers.h"
#include "content/scenes/canteen/canteen.h"
#include "content/scenes/canteen/canteen_plan.h"
#include "content/scenes/canteen/tuning.h"
#include "content/templates/buildings.h"
#include "content/templates/carrying.h"
#include "content/templates/effects.h"
#include "content/templates/quest_signs.h"
#include "content/templates/storages.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/ui/image.h"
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

constexpr float kBenchHeight = 0.45f;
constexpr int kPlateCleanerLoad = 6;
constexpr float kSpongeSpeed = 2.6f;

engine::MeshRenderer& AddMesh(SceneObject& object, engine::MeshPtr mesh) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    return renderer;
}

/// A long table with a bench along each side, centred on the origin.
engine::MeshPtr DeskMesh() {
    MeshBuilder mesh;
    const Vector3 top{kTableSize.x, 0.07f, kTableSize.y};
    mesh.Box(top, kWood, 0.02f).At(0, kTableHeight - top.y / 2, 0);
    mesh.Box({top.x - 0.3f, 0.08f, 0.08f}, kWoodDark).At(0, kTableHeight - 0.12f, 0);
    mesh.Box({0.08f, kTableHeight - 0.07f, 0.7f}, kIron).Grounded().At(kTableSize.x / 2 - 0.3f, 0, 0).MirrorX();
    for (const float side : {-1.0f, 1.0f}) {
        const float z = side * kSeatAcross;
        mesh.Box({kTableSize.x - 0.1f, 0.06f, 0.34f}, kWood.Shaded(0.9f), 0.015f).At(0, kBenchHeight, z);
        mesh.Box({0.07f, kBenchHeight - 0.03f, 0.26f}, kIron).Grounded().At(kTableSize.x / 2 - 0.35f, 0, z).MirrorX();
    }
    return mesh.Build("CanteenDesk");
}

/// Smears and crumbs where a diner ate.
engine::MeshPtr DirtMesh() {
    MeshBuilder mesh;
    mesh.Disc(0.2f, kBrown.Shaded(1.1f), 9).Scale(1.3f, 1, 1).Turn(-90).At(0, 0.004f, 0);
    mesh.Disc(0.09f, kOrange.Shaded(0.8f), 7).Turn(-90).At(0.18f, 0.006f, 0.08f);
    mesh.Disc(0.06f, kBrown, 6).Turn(-90).At(-0.2f, 0.006f, -0.1f);
    for (int i = 0; i < 4; ++i) mesh.Box({0.04f, 0.02f, 0.03f}, kSand).At(-0.15f + 0.1f * i, 0.012f, 0.12f - 0.06f * i);
    return mesh.Build("TableDirt");
}

engine::MeshPtr SpongeMesh() {
    MeshBuilder mesh;
    mesh.RoundBox({0.2f, 0.05f, 0.13f}, kGreen, 0.015f).Grounded();
    mesh.RoundBox({0.2f, 0.04f, 0.13f}, kYellow, 0.015f).Grounded().At(0, 0.05f, 0);
    return mesh.Build("Sponge");
}

/// A steel washer with a rack of plates in its open hatch, the front to +Z.
engine::MeshPtr PlateCleanerMesh() {
    MeshBuilder mesh;
    mesh.Box({1.5f, 0.9f, 0.9f}, kSteel, 0.03f).Grounded();
    mesh.Box({1.56f, 0.06f, 0.96f}, kLightGrey).At(0, 0.93f, 0);
    mesh.Box({1.3f, 0.55f, 0.02f}, kSteel.Shaded(0.85f)).At(0, 0.42f, 0.455f);
    mesh.Box({0.6f, 0.05f, 0.05f}, kIron).At(0, 0.8f, 0.48f);
    mesh.Box({0.9f, 0.7f, 0.4f}, kSteel, 0.03f).Grounded().At(0, 0.96f, -0.25f);
    mesh.Box({0.75f, 0.4f, 0.02f}, kGlass).At(0, 1.35f, -0.045f);
    for (int i = 0; i < 5; ++i)
        mesh.Cylinder(0.14f, 0.02f, kPorcelain, 10).Turn(90).At(-0.3f + 0.15f * i, 1.3f, -0.15f);
    mesh.Sphere(0.05f, kGreen, 6).At(0.55f, 0.98f, 0.3f);
    mesh.Sphere(0.05f, kRed, 6).At(0.4f, 0.98f, 0.3f);
    return mesh.Build("PlateCleaner");
}

/// A bar that fills while the table is wiped, and the mark that asks for it, both over the seat.
void AddCleaningSigns(game::DirtyTableArea& area, SceneObject& seat) {
    SceneObject& bar = AddBillboard(seat, "CleanBar", {0, 1.9f, 0});
    const auto canvas = kit::WorldCanvas(bar, "Canvas", {120, 30}, 90);
    const auto fill = kit::Bar(canvas, "Bar", kTeal, {110, 24}).At(kit::align::kCenter);
    area.fillImage = fill;
    area.fillImage->SetFillAmount(0);
    area.fillBackground = bar;
    bar.SetActive(false);

    // It bobs about its own origin, and comes back to it.
    SceneObject& anchor = AddBillboard(seat, "MarkAnchor", {0, 1.5f, 0});
    SceneObject& mark = anchor.AddChild("Mark");
    kit::Icon(kit::WorldCanvas(mark, "Canvas", {0, 0}, 110), "exclamation", 64).At(kit::align::kCenter);
    mark.SetActive(false);
    area.exclamationImage = mark;
}

/// The sponge runs round the diner's place on the table.
void AddSponge(game::DirtyTableArea& area, SceneObject& place) {
    SceneObject& path = place.AddChild("SpongePath");
    auto& spline = path.AddComponent<engine::Spline>();
    spline.closed = true;
    for (const Vector2& corner :
         {Vector2(-0.3f, -0.12f), Vector2(0.3f, -0.12f), Vector2(0.3f, 0.12f), Vector2(-0.3f, 0.12f)}) {
        spline.AddPoint({corner.x, 0.01f, corner.y});
    }
    SceneObject& sponge = place.AddChild("Sponge", {-0.3f, 0.01f, -0.12f});
    AddMesh(sponge, SpongeMesh());
    auto& follower = sponge.AddComponent<engine::SplineFollower>();
    follower.SetPath(spline);
    follower.clamping = engine::SplineClamping::Loop;
    follower.facing = engine::SplineFacing::None;
    follower.SetEnabled(false);
    sponge.SetActive(false);
    area.spongeModel = sponge.GetTransform();
    area.splineController = follower;
    area.speed = kSpongeSpeed;
    area.startPoint = place.AddChild("SpongeStart", {-0.3f, 0.01f, -0.12f}).GetTransform();

    SceneObject& suds = place.AddChild("Suds", {0, 0.05f, 0});
    area.cleaningParticle = particles::Bubbles(suds);
}

game::DirtyTableArea& AddTable(SceneObject& seat, float side) {
    auto& area = seat.AddComponent<game::DirtyTableArea>();
    // The diner's place on the table, before him.
    SceneObject& place = seat.AddChild("Place", {0, kTableHeight, -side * (kSeatAcross - 0.45f)});
    SceneObject& dirt = place.AddChild("Dirt");
    AddMesh(dirt, DirtMesh()).castShadows = false;
    dirt.SetActive(false);
    area.dirtMask = dirt;
    AddSponge(area, place);
    AddCleaningSigns(area, seat);

    // From the table's middle to the aisle behind the diner's back.
    SceneObject& zone = seat.AddChild("CleanZone", {0, 0, side * (kAisleAcross - kSeatAcross) / 2});
    zone.SetLayer(layers::kZone);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize({2 * kSeatAlong - 0.1f, 2, kAisleAcross + 0.6f});
    box.SetCenter({0, 1, -side * 0.3f});
    box.SetTrigger(true);
    area.cleanerStateController = zone.AddComponent<game::CleanerStateController>();
    return area;
}

game::CustomerSeat& AddSeat(SceneObject& table, int index, game::CurrencySpawner& money) {
    const float along = index % 2 == 0 ? -kSeatAlong : kSeatAlong;
    const float side = index < 2 ? -1.0f : 1.0f;
    SceneObject& object = table.AddChild(fmt::format("Seat{}", index + 1), {along, 0, side * kSeatAcross});
    auto& seat = object.AddComponent<game::CustomerSeat>();
    seat.currencySpawner = money;
    // Facing the table.
    seat.sitPoint = object.AddChild("SitPoint", engine::kZero, {0, side < 0 ? 0.0f : 180.0f, 0}).GetTransform();

    SceneObject& plate = object.AddChild("Plate", {0, kTableHeight, -side * (kSeatAcross - 0.45f)});
    auto& input = plate.AddComponent<game::InputStorage>();
    input.accessManager = false;
    input.currencies = {Get(kTrayPlate)};
    input.capacity = 1;
    input.slots = {plate.AddChild("Slot").GetTransform()};
    seat.inputStorages = {input};

    // Cleared by whoever stands behind the diner's back.
    const float aisle = kAisleAcross - kSeatAcross;
    SceneObject& trash = object.AddChild("Trash", {0, 0, side * aisle}, {0, side < 0 ? 0.0f : 180.0f, 0});
    seat.trashOutputStorage = AddOutputStorage(trash, {.currencies = {kDirtyPlate},
                                                       .capacity = 1,
                                                       .id = "CanteenTrash",
                                                       .pileAt = {0, kTableHeight, aisle + kSeatAcross - 0.45f},
                                                       .hasStand = false,
                                                       .hasLabel = false,
                                                       .zoneSize = {1.1f, 1.1f}});
    seat.dirtyTableArea = AddTable(object, side);
    return seat;
}

game::CustomerDesk& AddDesk(CanteenLevel& canteen, SceneObject& root, size_t index) {
    const CanteenTuning::Desk& tuning = CanteenTuningFile().desks[index];
    SceneObject& object = root.AddChild(fmt::format("Desk{}", index + 1), kDesks[index]);
    auto& desk = object.AddComponent<game::CustomerDesk>();
    FurnishBuilding(desk, {.item = DeskItem(index), .isAvailable = index == 1, .isUnlocked = index == 0}, "food",
                    {kTableSize.x, kTableHeight, kTableSize.y});

    SceneObject& table = AddOpenPart(desk, "Table");
    AddMesh(table, DeskMesh());
    // By the middle aisle, which the player walks most.
    const float inward = kDesks[index].x < 0 ? 1.0f : -1.0f;
    SceneObject& pile = AddOpenPart(desk, "Money", {inward * kMoneyAlong, 0, 0}, 90);
    game::CurrencySpawner& money = AddMoneyPile(pile, tuning.id + "_money");
    if (index == 0) canteen.payPile = money;

    for (int i = 0; i < 4; ++i) desk.seats.emplace_back(canteen.seats.emplace_back(AddSeat(table, i, money)));
    canteen.desks.emplace_back(desk);
    return desk;
}

void AddPlateCleaner(CanteenLevel& canteen, SceneObject& root) {
    constexpr float kReach = 0.8f;
    SceneObject& object = root.AddChild("PlateCleaner", kPlateCleaner + Vector3(0, 0, kReach), {0, 180, 0});
    auto& cleaner = AddInputStorage<game::DirtyPlateStorage>(object, {.currencies = {kDirtyPlate},
                                                                      .capacity = kPlateCleanerLoad,
                                                                      .id = "PlateCleaner",
                                                                      .pileAt = {0, 0.98f, kReach - 0.3f},
                                                                      .hasStand = false,
                                                                      .zoneSize = {1.4f, 1.2f}});
    cleaner.cleanDuration = 1.2f;
    // Its front to the user, and to the camera.
    SceneObject& machine = object.AddChild("Machine", {0, 0, kReach}, {0, 180, 0});
    AddMesh(machine, PlateCleanerMesh());
    auto& block = machine.AddComponent<engine::BoxCollider>();
    block.SetSize({1.5f, 1.3f, 0.9f});
    block.SetCenter({0, 0.65f, 0});
    cleaner.particleSystem = particles::Bubbles(machine.AddChild("Suds", {0, 1.4f, 0}));
    canteen.plateStorages.emplace_back(cleaner);
}

}  // namespace

void AddCanteenDining(CanteenLevel& canteen) {
    SceneObject& root = canteen.scene.Add("Dining");
    auto& seats = AddLevelManager<game::CustomerDeskController>(canteen.scene, "Seats");
    seats.endPoint = canteen.scene.Add("DinersExit", kDinersExit).GetTransform();
    seats.trashItem = ItemTemplate(kDirtyPlate);
    canteen.deskController = seats;
    AddLevelManager<game::CustomerRequestManager>(canteen.scene, "DinerOrders");

    for (size_t i = 0; i < kDeskCount; ++i) AddDesk(canteen, root, i);
    for (size_t i = 1; i + 1 < kDeskCount; ++i) canteen.desks[i]->nextBuildings = {canteen.desks[i + 1]};
    canteen.buildings.insert(canteen.buildings.end(), canteen.desks.begin(), canteen.desks.end());
    AddBuildingManager(root, canteen.buildings);

    AddPlateCleaner(canteen, root);
    canteen.trashBin = AddTrashBin(root.AddChild("CanteenBin", kTrashBin, {0, 90, 0}),
                                   {kSoup, kHotDog, kApple, kSandwich, kDirtyPlate});

    AddCustomerQuest(canteen, canteen.scene.Add("FoodQuest", kQuestSign), game::QuestType::Food, "food_quest");
}

}  // namespace content
