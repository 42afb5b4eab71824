// The beds of the ward: what a patient asks for at each, where doctors stand, the dirt that a few patients leave, and
// the prices of those that are sold.

#include <fmt/format.h>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/particles.h"
#include "content/art/props/infirmary_props.h"
#include "content/art/ui_kit.h"
#include "content/economy/currencies.h"
#include "content/layers.h"
#include "content/scenes/infirmary/infirmary.h"
#include "content/scenes/infirmary/infirmary_plan.h"
#include "content/scenes/infirmary/tuning.h"
#include "content/scenes/infirmary/ward_props.h"
#include "content/templates/buildings.h"
#include "content/templates/carrying.h"
#include "content/templates/cleaning.h"
#include "content/templates/effects.h"
#include "content/templates/meshes.h"
#include "content/templates/storages.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/spline/spline.h"
#include "foundation/timers/timer_element.h"
#include "idle/buildings/building.h"
#include "idle/economy/building_item.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/storage_ui.h"
#include "prison/npc/prison_interactable_object.h"
#include "quests/cleaning/cleaner_state_controller.h"
#include "quests/cleaning/dirty_table_area.h"
#include "quests/infirmary/infirmary_bed.h"

namespace content {
namespace {

using namespace infirmary_plan;
using namespace palette;
using engine::SceneObject;
using engine::Vector2;

/// What patients ask for, each with its own storage; the potion comes last and has no worker to fetch it.
constexpr const char* kAsked[] = {currencies::kPills, currencies::kBandage, currencies::kWater};
/// The things that a patient asks for are left on a trolley at the bed's foot.
constexpr float kTrolleyZ = kBedSize.y / 2 + 0.4f;
constexpr Vector2 kFootZone{1.7f, 1.3f};
constexpr float kSpongeSpeed = 2.2f;

/// One kind of item, piled on its part of the trolley. All of a bed's storages share the zone at its foot.
game::InputStorage& AddRequestStorage(SceneObject& foot, std::string_view currency, float along, bool listed) {
    SceneObject& object = foot.AddChild(fmt::format("Needs_{}", currency));
    auto& storage = object.AddComponent<game::InputStorage>();
    storage.accessManager = listed;
    storage.capacity = 0;
    storage.currencies = {currencies::Get(currency)};
    storage.maxVisiualyStack = 8;

    SceneObject& zone = AddStorageZone(storage, kFootZone);
    for (const float side : {-1.0f, 1.0f}) {
        storage.workerPoints.push_back(zone.AddChild("WorkerPoint", {side * kFootZone.x / 4, 0, 0.2f}).GetTransform());
    }
    storage.slots = {object.AddChild("Slot", {along, ward::kTrolleyTop, kTrolleyZ - kFootZ}).GetTransform()};
    return storage;
}

/// Over the bed, one count for each kind still asked for.
void AddRequestBoard(SceneObject& bed, const std::vector<engine::Ref<game::InputStorage>>& storages) {
    SceneObject& sign = AddBillboard(bed, "Request", {0, 2.0f, 0.2f});
    const auto canvas = kit::WorldCanvas(sign, "Canvas", {420, 60}, 110);
    const auto row = kit::Row(canvas, "Row", kit::kSmall).At(kit::align::kCenter);
    auto& shown = sign.AddComponent<game::CapacityListenerActivityHandler>();
    for (const auto& storage : storages) {
        const auto counter = kit::Counter(row, fmt::format("Count_{}", storage->currencies.at(0)->id), "money");
        counter.icon->SetSprite(storage->currencies.at(0)->icon);
        auto& listener = counter.Add<game::StorageCapacityListener>();
        listener.storage = storage;
        listener.amountText = counter.label;
        shown.capacityListeners.emplace_back(listener);
    }
}

/// A mark that asks for a doctor while everything has been brought.
engine::SceneObject& AddDoctorCall(SceneObject& bed) {
    SceneObject& anchor = AddBillboard(bed, "DoctorCall", {0, 1.9f, 0});
    SceneObject& mark = anchor.AddChild("Mark");
    AddMesh(mark, props::DoctorCallMark()).castShadows = false;
    effects::Pulse(mark, 0.9f);
    mark.SetActive(false);
    return mark;
}

game::PrisonInteractableObject& AddPoint(SceneObject& bed, std::string name, Vector3 position, float yaw,
                                         Vector3 approach) {
    auto& point = bed.AddChild(std::move(name), position, {0, yaw, 0}).AddComponent<game::PrisonInteractableObject>();
    point.isEnvironment = true;
    point.Setup();
    point.navmeshPoint->SetPosition(bed.GetTransform().TransformPoint(approach));
    return point;
}

/// The patient's ways on and off the bed: ordinary ones on the left (+X) side, VIPs on the right.
void AddPatientPoints(game::InfirmaryBed& bed, SceneObject& object) {
    const Vector3 left = props::kBedSidePoints[0], right = props::kBedSidePoints[1];
    bed.interactableObject = AddPoint(object, "LieDown", props::kBedLiePoint, 0, left);
    bed.interactableObject2 = AddPoint(object, "VipLieDown", props::kBedLiePoint, 0, right);
    bed.walkAwayInteractableObject = AddPoint(object, "GetUp", left, 0, left);
    bed.wakeUpInteractable = AddPoint(object, "VipSitDown", {-0.3f, props::kBedTop, 0.3f}, -90, right);
    bed.wakeUpInteractable2 = AddPoint(object, "VipGetUp", right, 0, right);
    bed.wakeUpInteractable3 = AddPoint(object, "VipWake", {-0.2f, props::kBedTop, 0.1f}, -90, right);
}

/// Over the mattress: the sponge goes round it while the bed is cleaned from its left side.
void AddDirt(game::InfirmaryBed& bed, SceneObject& object) {
    auto& area = object.AddComponent<game::DirtyTableArea>();
    SceneObject& dirt = object.AddChild("Dirt");
    AddMesh(dirt, props::BedDirt()).castShadows = false;
    dirt.SetActive(false);
    area.dirtMask = dirt;

    SceneObject& path = object.AddChild("SpongePath", {0, props::kBedTop + 0.08f, 0.2f});
    auto& spline = path.AddComponent<engine::Spline>();
    spline.closed = true;
    for (const Vector2& corner :
         {Vector2(-0.3f, -0.5f), Vector2(0.3f, -0.5f), Vector2(0.3f, 0.6f), Vector2(-0.3f, 0.6f)})
        spline.AddPoint({corner.x, 0, corner.y});
    SceneObject& sponge = path.AddChild("Sponge", {-0.3f, 0, -0.5f});
    MeshBuilder spongeMesh;
    spongeMesh.RoundBox({0.22f, 0.06f, 0.14f}, kYellow, 0.02f).Grounded();
    AddMesh(sponge, spongeMesh.Build("BedSponge"));
    AddSpongeFollower(area, sponge, spline, kSpongeSpeed);
    area.startPoint = path.AddChild("SpongeStart", {-0.3f, 0, -0.5f}).GetTransform();
    area.cleaningParticle = particles::Suds(sponge.AddChild("Suds"));

    AddCleanBar(area, object, {0, 2.3f, 0}, {140, 32}, {130, 26});
    SceneObject& anchor = AddBillboard(object, "MarkAnchor", {0.2f, 1.6f, 0});
    SceneObject& mark = anchor.AddChild("Mark");
    kit::Icon(kit::WorldCanvas(mark, "Canvas", {0, 0}, 110), "exclamation", 64).At(kit::align::kCenter);
    mark.SetActive(false);
    area.exclamationImage = mark;

    // Along the left side, by the curtain and beyond the doctor who heals there: whoever stands there cleans.
    SceneObject& zone = object.AddChild("CleanZone", {kCleanX, 0, 0});
    zone.SetLayer(layers::kZone);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize({2 * (kCurtainX - kCleanX), 2, kBedSize.y});
    box.SetCenter({0, 1, 0});
    box.SetTrigger(true);
    area.cleanerStateController = zone.AddComponent<game::CleanerStateController>();
    bed.dirtyArea = area;
}

game::InfirmaryBed& AddBed(InfirmaryLevel& infirmary, SceneObject& root, size_t index) {
    SceneObject& object = root.AddChild(fmt::format("Bed{}", index + 1), kBeds[index]);
    auto& building = object.AddComponent<game::Building>();
    FurnishBuilding(building, {.item = BedItem(index), .isAvailable = index == 1, .isUnlocked = index == 0}, "bed",
                    {kBedSize.x, 0.9f, kBedSize.y});
    infirmary.buildings.emplace_back(building);

    // Everything but the bed's frame appears when it is bought, and the bed is available only then.
    AddMesh(AddOpenPart(building, "Model"), props::InfirmaryBed());
    SceneObject& part = AddOpenPart(building, "Ward");
    auto& bed = part.AddComponent<game::InfirmaryBed>();
    bed.currencySpawner = infirmary.moneyPile;
    bed.spawnPoint = part.AddChild("PayPoint", {0, 1.0f, 0.3f}).GetTransform();
    bed.exitTransform = infirmary.scene.Add(fmt::format("Bed{}Exit", index + 1), kPassageEnd).GetTransform();
    // Where people walk and settle stays put while the rest of the bed grows into place once bought: a patient given
    // the bed in that moment would otherwise set off for a point inside it, and never get there.
    SceneObject& spots = object.AddChild("Spots");
    bed.workerPoint =
        spots.AddChild("DoctorRight", props::kBedWorkerPoints[0], {0, props::kBedWorkerYaws[0], 0}).GetTransform();
    bed.workerPoint2 =
        spots.AddChild("DoctorLeft", props::kBedWorkerPoints[1], {0, props::kBedWorkerYaws[1], 0}).GetTransform();
    AddPatientPoints(bed, spots);

    SceneObject& foot = part.AddChild("Foot", {0, 0, kFootZ});
    // A blue mat with an arrow into the bed, under the zone in which the player leaves things.
    AddFloorMarker(foot, kFootZone, kBlue, FloorArrow::Out);
    AddMesh(part.AddChild("Trolley", {0, 0, kTrolleyZ}), ward::BedsideTrolley());
    for (const char* currency : kAsked) bed.availableCurrencies.emplace_back(currencies::Get(currency));
    for (size_t i = 0; i < std::size(kAsked); ++i) {
        bed.inputStorages.emplace_back(
            AddRequestStorage(foot, kAsked[i], -0.27f + 0.27f * static_cast<float>(i), true));
    }
    bed.instantHealStorage = AddRequestStorage(foot, currencies::kPotion, 0, false);
    AddRequestBoard(part, bed.inputStorages);

    bed.waitingObject = AddDoctorCall(part);
    auto& puke = part.AddComponent<game::TimerElement>();
    puke.SetEnabled(false);
    bed.pukeTimer = puke;
    SceneObject& mouth = part.AddChild("Mouth", props::kBedVomitPoint, {0, props::kBedVomitYaw, 0});
    auto& vomit = particles::Vomit(mouth);
    // Where the spray comes down, beside the bed.
    SceneObject& floor = part.AddChild("Puddle", {0.85f, 0.02f, -0.45f});
    floor.GetTransform().SetParent(&mouth.GetTransform());
    particles::VomitSplash(floor, 0.45f);
    bed.pukeParticles = {vomit};

    SceneObject& healing = part.AddChild("Healing", {0, props::kBedTop, 0});
    bed.effectsContainer.effects = {effects::Particles(particles::Healing(healing)), effects::Sound(healing, "heal")};
    auto& healed = effects::Particles(particles::Healed(part.AddChild("Healed", {0, props::kBedTop + 0.4f, 0})));
    bed.onComplete.AddAuthored(&healed, [&healed](game::InfirmaryBed&) { healed.PlayEffect(); });
    AddDirt(bed, part);
    return bed;
}

}  // namespace

void AddInfirmaryBeds(InfirmaryLevel& infirmary) {
    SceneObject& root = infirmary.scene.Add("Beds");
    for (size_t i = 0; i < kBedCount; ++i) infirmary.beds.emplace_back(AddBed(infirmary, root, i));
    for (size_t i = 1; i + 1 < infirmary.buildings.size(); ++i) {
        infirmary.buildings[i]->nextBuildings = {infirmary.buildings[i + 1]};
    }
    AddBuildingManager(root, infirmary.buildings);
}

}  // namespace content
