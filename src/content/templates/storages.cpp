/*
 * Builds the places where goods and money lie: input and output storages, endless sources, the
 * trash bin, money piles and single items on the ground. A StorageSpec drives the ordinary
 * storages: a floor marker, a trigger zone with worker points, then the pile, whose footprint
 * decides where the label goes. Money piles skip the spec and share one mat size and tower grid.
 * Item sizes are read from the currencies' templates, so slots, labels and triggers follow a
 * changed item by themselves.
 */
#include "content/templates/storages.h"

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/particles.h"
#include "content/art/ui_kit.h"
#include "content/economy/currencies.h"
#include "content/layers.h"
#include "content/templates/carrying.h"
#include "content/templates/effects.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/pooling/pool_object.h"
#include "idle/economy/resource_item.h"
#include "idle/economy/world_resource_item.h"
#include "idle/storages/currency_storage.h"
#include "idle/storages/storage_ui.h"
#include "prison/money/currency_spawner.h"

namespace content {
namespace {

using namespace palette;
using engine::SceneObject;

// Pile tops up to this height get a wooden pallet, higher ones a steel table with a collider.
constexpr float kTallestPallet = 0.3f;
constexpr float kTowerGap = 0.06f;
constexpr float kZoneHeight = 2;
constexpr Vector2 kMoneyMat{1.9f, 1.6f};
constexpr glm::ivec2 kMoneyTowers{2, 3};
/// A pile of notes stops growing at about knee height, however much is left on it.
constexpr int kMoneyLayers = 5;
/// More than can be in the air at once.
constexpr int kBinCapacity = 100;

using Arrow = FloorArrow;

// The currency needs an item template that carries a ResourceItem.
Vector3 ItemSize(std::string_view currency) {
    return game::ResourceItem::Of(currencies::ItemTemplate(currency)).itemSize;
}

}  // namespace

void AddFloorMarker(SceneObject& object, Vector2 size, Color color, Arrow arrow) {
    constexpr float kLine = 0.1f, kCorner = 0.36f, kInset = 0.08f;
    // The marks' outer corner, 0.08 inside the mat. A mat of 1.9 by 1.6 gives 0.87 and 0.72.
    const Vector2 edge = size / 2.0f - kInset;
    MeshBuilder mat;
    mat.Box({size.x, 0.04f, size.y}, color, 0.015f).At(0, 0.01f, 0);
    // One corner is drawn upright as two strips, laid flat and mirrored twice to make four. The
    // marks lie at 0.04 because the mat's top is at 0.03: a 0.04 thick box centred at 0.01.
    mat.Group([&] {
           mat.Rectangle(kCorner, kLine, kWhite).At(edge.x - kCorner / 2, edge.y - kLine / 2, 0);
           mat.Rectangle(kLine, kCorner, kWhite).At(edge.x - kLine / 2, edge.y - kCorner / 2, 0);
       })
        .Turn(-90)
        .At(0, 0.04f, 0)
        .MirrorX()
        .MirrorZ();
    if (arrow != Arrow::None) {
        mat.Plate({{0, 0.38f}, {-0.36f, 0}, {-0.15f, 0}, {-0.15f, -0.34f}, {0.15f, -0.34f}, {0.15f, 0}, {0.36f, 0}},
                  kWhite)
            .Turn(-90)
            .Turn(0, arrow == Arrow::In ? 180 : 0)
            .At(0, 0.04f, 0);
    }
    auto& marker = object.AddChild("Marker").AddComponent<engine::MeshRenderer>();
    marker.mesh = mat.Build("FloorMarker");
    marker.castShadows = false;  // It lies on the floor, and its shadow would be a sliver under its own edge.
}

namespace {

engine::BoxCollider& AddBox(SceneObject& object, Vector3 size) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    // Puts the bottom of the box at the object's origin, so that it stands on the floor instead of
    // sinking in by half.
    box.SetCenter({0, size.y / 2, 0});
    return box;
}

/// The zone, with a point on either side of its middle where workers stand.
void AddZone(game::Storage& storage, Vector2 size) {
    SceneObject& zone = AddStorageZone(storage, size);
    for (const float side : {-1.0f, 1.0f}) {
        // A quarter of the width to each side: a zone 2 wide gets points at -0.5 and 0.5.
        storage.workerPoints.push_back(zone.AddChild("WorkerPoint", {side * size.x / 4, 0, 0}).GetTransform());
    }
}

// The stand's upper face is at top.y, where the pile begins, while its object stays on the floor.
// The pallet has no collider, so it doesn't block anyone.
void AddStand(SceneObject& object, Vector3 top, Vector2 size) {
    SceneObject& stand = object.AddChild("Stand", {top.x, 0, top.z});
    MeshBuilder mesh;
    if (top.y <= kTallestPallet) {
        const float pitch = size.x / 4;
        mesh.Box({size.x, top.y - 0.05f, 0.14f}, kWoodDark).Grounded().At(0, 0, size.y / 2 - 0.1f).MirrorZ();
        // Four boards fill the width. For a width of 1.2 the pitch is 0.3, the boards are 0.26
        // wide and their centres are at -0.45, -0.15, 0.15 and 0.45. The 0.05 of their thickness
        // is what the runners leave free below the top.
        mesh.Box({pitch - 0.04f, 0.05f, size.y}, kWood).At(-1.5f * pitch, top.y - 0.025f, 0).Repeat(4, {pitch, 0, 0});
    } else {
        mesh.Box({size.x, 0.1f, size.y}, kSteel, 0.03f).At(0, top.y - 0.05f, 0);
        mesh.Box({0.1f, top.y - 0.1f, 0.1f}, kIron)
            .Grounded()
            .At(size.x / 2 - 0.1f, 0, size.y / 2 - 0.1f)
            .MirrorX()
            .MirrorZ();
        AddBox(stand, {size.x, top.y, size.y});
    }
    stand.AddComponent<engine::MeshRenderer>().mesh = mesh.Build("Stand");
}

/// Layer upon layer of a grid that is centred on the pile's origin.
std::vector<engine::Ref<engine::Transform>> AddSlots(SceneObject& pile, Vector3 itemSize, glm::ivec2 towers,
                                                     int count) {
    std::vector<engine::Ref<engine::Transform>> slots;
    for (int i = 0; i < count; ++i) {
        // The index runs along X first, then Z, then up, so a pile fills one layer before it
        // starts the next. With towers {2, 3}, slot 7 gets 7 % 2 - 0.5 = 0.5 in X, layer 7 / 6 =
        // 1, and 3 % 3 - 1 = -1 in Z. The whole-number division for the layer is intended.
        const Vector3 cell(i % towers.x - (towers.x - 1) / 2.0f, i / (towers.x * towers.y),
                           i / towers.x % towers.y - (towers.y - 1) / 2.0f);
        // The gap is added just sideways, so layers rest directly on each other.
        slots.push_back(pile.AddChild("Slot", cell * (itemSize + Vector3(kTowerGap, 0, kTowerGap))).GetTransform());
    }
    return slots;
}

/// Answers how much floor the pile takes.
Vector2 AddPile(game::Storage& storage, const StorageSpec& spec) {
    storage.id = spec.id;
    storage.capacity = spec.capacity;
    for (const std::string_view id : spec.currencies) storage.currencies.push_back(currencies::Get(id));

    // The first currency sets the grid for the whole pile, so the list must not be empty: at()
    // throws if it is.
    const Vector3 item = ItemSize(spec.currencies.at(0));
    const int towerCount = spec.towers.x * spec.towers.y;
    storage.rearrangeUpdated = towerCount > 1;
    storage.maxVisiualyStack = std::numeric_limits<int>::max();
    // With several towers each item has its own slot, and there is at least one full layer: four
    // towers with a capacity of 3 still get 4 slots. A single tower needs one slot, on which the
    // items are stacked.
    storage.slots = AddSlots(storage.GetObject().AddChild("Pile", spec.pileAt), item, spec.towers,
                             towerCount > 1 ? std::max(towerCount, spec.capacity) : 1);

    // Items of 0.4 by 0.3 in two by two towers take 0.92 by 0.72, and the margin of 0.3 makes that
    // 1.22 by 1.02.
    const Vector2 footprint = (Vector2(item.x, item.z) + kTowerGap) * Vector2(spec.towers) + 0.3f;
    if (spec.hasStand && spec.pileAt.y > 0) AddStand(storage.GetObject(), spec.pileAt, footprint);
    return footprint;
}

/// Behind the pile and above its full height, where neither the pile nor its user hides it.
auto AddLabel(SceneObject& object, const StorageSpec& spec, Vector2 footprint) {
    // Items 0.2 high with a capacity of 20 in 4 towers reach 1.0, which puts the label at 1.3
    // above the pile's base. The clamp keeps it readable: no lower than 0.9 over a flat pile, no
    // higher than 2.5 over a tall one.
    const float fullHeight = ItemSize(spec.currencies.at(0)).y * spec.capacity / (spec.towers.x * spec.towers.y);
    const float height = std::clamp(fullHeight + 0.3f, 0.9f, 2.5f);
    SceneObject& sign = AddBillboard(object, "Label", spec.pileAt + Vector3(0, height, footprint.y / 2 + 0.3f));
    const auto counter = kit::Counter(kit::WorldCanvas(sign, "Canvas", {132, 40}, 78), "Count", "money");
    // The sprite given to the counter is a placeholder that the first currency's icon replaces.
    counter.icon->SetSprite(currencies::Get(spec.currencies.at(0)).icon);
    return counter;
}

engine::MeshPtr BinMesh() {
    MeshBuilder bin;
    bin.Cone(0.34f, 0.85f, kLeaf, 12, 0.43f).Grounded();
    bin.Rod({0.35f, 0.12f, 0}, {0.415f, 0.72f, 0}, 0.025f, kLeaf.Shaded(0.75f), 4).Ring(10);
    bin.Torus(0.43f, 0.06f, kSteel).At(0, 0.86f, 0);
    bin.Cylinder(0.39f, 0.02f, kInk, 12).At(0, 0.86f, 0);
    bin.Box({0.22f, 0.05f, 0.2f}, kIron).At(0, 0.08f, -0.42f);
    // The open lid. It is first moved so that its back edge lies on the origin, then turned by 80
    // degrees about that edge, and last carried to the bin's back rim. Turning it before the first
    // move would swing it about its middle.
    bin.Group([&] {
           bin.Dome(0.45f, kSteel, 12).Scale(1, 0.3f, 1);
           bin.Cylinder(0.45f, 0.04f, kPorcelain, 12);
       })
        .At(0, 0, -0.45f)
        .Turn(80)
        .At(0, 0.78f, 0.45f);
    return bin.Build("TrashBin");
}

void AddMoneyMat(SceneObject& object) { AddFloorMarker(object, kMoneyMat, kGold.Shaded(0.9f), Arrow::None); }

/// The object that a money pile's slots go on.
SceneObject& AddMoneyBase(SceneObject& object) { return object.AddChild("Pile", {0, 0.04f, 0}); }

/// Money that a pile takes even when it counts as full.
engine::Template& PileMoney() {
    return engine::Template::Define("PileMoney", [](SceneObject& root) {
        // BuildItem has to come first, as it supplies the ResourceItem that the next line reads.
        currencies::BuildItem(root, currencies::kMoney);
        root.GetComponent<game::ResourceItem>()->ignoreMax = true;
    });
}

engine::Template& FlyingMoneyIcon() {
    return engine::Template::Define("FlyingMoneyIcon", [](SceneObject& root) {
        root.AddComponent<game::PoolObject>();
        root.AddComponent<engine::UiRect>();
        kit::Icon(root, "money", 20);
    });
}

}  // namespace

// The zone is a child with its own box, so the trigger stays separate from solid colliders such as
// a stand's. It comes without worker points, which the Furnish functions add through AddZone.
SceneObject& AddStorageZone(game::Storage& storage, Vector2 size) {
    SceneObject& zone = storage.GetObject().AddChild("Zone");
    zone.SetTag(game::Storage::kZoneTag);
    zone.SetLayer(layers::kZone);
    storage.trigger = AddBox(zone, {size.x, kZoneHeight, size.y});
    storage.trigger->SetTrigger(true);
    return zone;
}

void FurnishInput(game::InputStorage& storage, const StorageSpec& spec) {
    AddFloorMarker(storage.GetObject(), spec.zoneSize, kBlue, Arrow::In);
    AddZone(storage, spec.zoneSize);
    const Vector2 footprint = AddPile(storage, spec);
    // Without a label storageUI stays unset.
    if (!spec.hasLabel) return;

    const auto counter = AddLabel(storage.GetObject(), spec, footprint);
    storage.storageUI = counter.Add<game::StorageUI>();
    storage.storageUI->icon = counter.icon;
    storage.storageUI->amountText = counter.label;
}

void FurnishOutput(game::OutputStorage& storage, const StorageSpec& spec) {
    AddFloorMarker(storage.GetObject(), spec.zoneSize, kGreen, Arrow::Out);
    AddZone(storage, spec.zoneSize);
    const Vector2 footprint = AddPile(storage, spec);
    if (!spec.hasLabel) return;

    const auto counter = AddLabel(storage.GetObject(), spec, footprint);
    // Unlike an input's label, this one is driven by a listener that is given the storage, and it
    // gets just the text, since AddLabel has already set the icon.
    auto& listener = counter.Add<game::StorageCapacityListener>();
    listener.storage = storage;
    listener.amountText = counter.label;
}

game::InfiniteSource& AddInfiniteSource(SceneObject& object, const StorageSpec& spec) {
    auto& source = AddOutputStorage<game::InfiniteSource>(object, spec);
    // Read after the storage has been furnished, because that fills the currencies, and at()
    // throws on an empty list.
    source.itemToSpawn = source.currencies.at(0)->objectTemplate;
    return source;
}

game::TrashStorage& AddTrashBin(SceneObject& object, std::vector<std::string_view> currencies) {
    const StorageSpec spec{
        .currencies = std::move(currencies), .capacity = kBinCapacity, .pileAt = {0, 0.8f, 1.2f}, .hasStand = false};
    auto& trash = object.AddComponent<game::TrashStorage>();
    AddFloorMarker(object, spec.zoneSize, kRed, Arrow::In);
    AddZone(trash, spec.zoneSize);
    AddPile(trash, spec);
    // Has to follow AddPile, which sets the limit to the largest int. Zero keeps discarded items
    // from showing as a stack.
    trash.maxVisiualyStack = 0;

    SceneObject& bin = object.AddChild("Bin", {0, 0, spec.pileAt.z});
    AddBox(bin, {0.7f, 0.9f, 0.7f});
    // The model is separate from the object with the collider, so the punch effect doesn't resize
    // the collider.
    SceneObject& model = bin.AddChild("Model");
    model.AddComponent<engine::MeshRenderer>().mesh = BinMesh();
    auto& gulp = effects::Punch(model, 0.1f, 0.2f);
    trash.onItemAdded.AddAuthored(&gulp, [&gulp] { gulp.PlayEffect(); });
    return trash;
}

game::CurrencySpawner& AddMoneyPile(SceneObject& object, std::string id) {
    AddMoneyMat(object);
    return AddLooseMoneyPile(object, std::move(id));
}

game::CurrencySpawner& AddLooseMoneyPile(SceneObject& object, std::string id) {
    object.SetLayer(layers::kPlayerTrigger);
    // The trigger reaches 0.3 past the mat on each side, 2.5 by 2.2 in all, so the player needn't
    // stand right on it.
    AddBox(object, {kMoneyMat.x + 0.6f, kZoneHeight, kMoneyMat.y + 0.6f}).SetTrigger(true);

    const Vector3 note = ItemSize(currencies::kMoney);
    auto& pile = object.AddComponent<game::CurrencySpawner>();
    pile.id = std::move(id);
    pile.currency = currencies::Get(currencies::kMoney);
    pile.offsetY = note.y;
    // One layer of six slots is enough, as offsetY gives the height of a note for the layers
    // above. With five layers at most, 30 notes are shown.
    pile.slots = AddSlots(AddMoneyBase(object), note, kMoneyTowers, kMoneyTowers.x * kMoneyTowers.y);
    pile.mostLayers = kMoneyLayers;
    return pile;
}

// Sets the fields by hand instead of going through AddPile, since no spec or capacity applies to
// an unlimited pile. Unlike the loose pile, it gets slots for all its layers in advance, up to
// kUnlimitedFullCount.
game::CurrencyStorage& AddCurrencyStorage(SceneObject& object) {
    auto& pile = object.AddComponent<game::CurrencyStorage>();
    AddZone(pile, kMoneyMat);
    pile.isUnlimited = pile.rearrangeUpdated = pile.launchWithParticle = true;
    pile.currencies = {currencies::Get(currencies::kMoney)};
    AddMoneyMat(object);
    pile.slots =
        AddSlots(AddMoneyBase(object), ItemSize(currencies::kMoney), kMoneyTowers, game::Storage::kUnlimitedFullCount);
    // These notes ignore the maximum, so the pile goes on taking money after its slots are counted
    // as full.
    pile.currencyResourceItem = PileMoney();
    pile.moneyUI = FlyingMoneyIcon();
    pile.particleSystem = particles::Coins(object.AddChild("Burst", {0, 0.3f, 0}));
    return pile;
}

engine::Template& WorldItemTemplate(std::string_view currency) {
    // The currency is part of the name, so each one has a template of its own.
    return engine::Template::Define(fmt::format("WorldItem_{}", currency),
                                    [id = std::string(currency)](SceneObject& root) {
                                        currencies::BuildItem(root, id);
                                        root.SetLayer(layers::kPickup);
                                        AddBox(root, ItemSize(id)).SetTrigger(true);
                                        auto& item = root.AddComponent<game::WorldResourceItem>();
                                        item.id = id;
                                        item.item = root.GetComponent<game::ResourceItem>();
                                    });
}

}  // namespace content
