/*
 * Collects the prison's still scenery in mesh builders and turns them into rendered objects at the
 * end. Put, Block, Pave and Furnish draw through Chunk, which picks the builder by coat and place;
 * pieces that have to move or switch get an object of their own at once. Colliders hang under a
 * separate branch, from which the walkable surface is collected. Finish has to come last, since a
 * shape added after it would reach no renderer. The stages share one run of random numbers, so
 * their order decides how the prison looks.
 */
#include "content/scenes/prison/building_site.h"

#include "content/art/palette.h"
#include "content/art/props/cell_props.h"
#include "content/art/props/nature_props.h"
#include "content/art/props/yard_props.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/scene_object.h"
#include "presentation/scene/quality_handler.h"

namespace content {
namespace {

using engine::Bounds;
using plan::Prop;

constexpr float kChunkWidth = plan::kCellPitch / 3;
constexpr float kChunkDepth = 4.0f;

engine::MeshPtr PottedTree(const PrisonLayout& layout) {
    MeshBuilder m;
    m.Cylinder(0.62f, 0.3f, palette::kConcrete, 8).Grounded();
    // Just above the pot's height of 0.3, so that the soil and the pot's top don't flicker in one
    // plane.
    m.Disc(0.5f, palette::kSoilDark, 8).Turn(-90, 22.5f).At(0, 0.305f, 0);
    m.Add(layout.climate == Climate::Desert ? *props::Cactus(layout.foliage) : *props::LeafyTree(layout.foliage, 1))
        .Scale(0.8f);
    return m.Build();
}

// Furnish dereferences the result, so a new prop needs a case here.
engine::MeshPtr MeshOf(Prop prop, const PrisonLayout& layout) {
    switch (prop) {
        case Prop::Bunk: return props::Bunk();
        case Prop::Desk: return props::Desk();
        case Prop::Stool: return props::Stool();
        case Prop::Toilet: return props::Toilet();
        case Prop::Sink: return props::Sink();
        case Prop::Bench: return props::Bench();
        case Prop::PicnicTable: return props::PicnicTable();
        case Prop::Hoop: return props::Hoop();
        case Prop::WeightBench: return props::WeightBench();
        case Prop::PullUpBar: return props::PullUpBar();
        case Prop::DumbbellRack: return props::DumbbellRack();
        case Prop::PunchBag: return props::PunchBag();
        case Prop::Crates: return props::Crates();
        case Prop::Bin: return props::Bin();
        case Prop::VegetableBed: return props::VegetableBed();
        case Prop::MopStation: return props::MopStation();
        case Prop::LampPost: return props::LampPost();
        case Prop::Tree: return PottedTree(layout);
    }
    return nullptr;
}

/// Around what people would bump into: crowns, boards and lamps are above their heads.
Bounds Footprint(const engine::Mesh& mesh) {
    constexpr float kWaistHeight = 0.8f;
    // Starts as a line from the floor up to 1.5 at the prop's origin, so even a low prop gets a
    // box at least that high. Corners at 0.8 or above are left out.
    Bounds box{engine::kZero, {0, 1.5f, 0}};
    for (const Vector3& position : mesh.positions) {
        if (position.y < kWaistHeight) box.Enclose(position);
    }
    return box;
}

engine::MaterialPtr MaterialOf(Coat coat) {
    if (coat == Coat::Underground) return MakeUndergroundMaterial();
    if (coat == Coat::Solid || coat == Coat::Ground || coat == Coat::Clutter) return engine::MakeLitMaterial();
    engine::MaterialPtr glow = engine::MakeUnlitMaterial();
    glow->blend = engine::Blend::Additive;
    return glow;
}

}  // namespace

void AddBoxCollider(engine::SceneObject& object, const Bounds& localBox) {
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.SetCenter(localBox.Center());
    collider.SetSize(localBox.Size());
}

// _obstacles is made from _colliders, so the header has to declare _colliders first: members are
// set up in the order of their declaration, not of this list.
BuildingSite::BuildingSite(engine::SceneObject& root, const PrisonLayout& prisonLayout)
    : layout(prisonLayout),
      _root(root),
      _foreground(root.AddChild("Foreground")),
      _colliders(root.AddChild("Colliders")),
      _obstacles(_colliders.AddChild("Obstacles")) {
    // Sits on the parent of the obstacles only. Floors hang directly under _colliders and stay
    // outside it.
    _obstacles.AddComponent<engine::NavModifier>().overrideArea = true;
}

// Upright coats, below ground or glowing, are cut into rows by height and never count as in front;
// the others by depth from the cut. Row 0 starts at kCutZ, so z = kCutZ + 5 gives row 1, in front,
// and z = kCutZ - 0.005 gives row -1, behind. Rounding down matters: cutting off the fraction
// would turn that -1 into 0. Only the given point counts, so a shape that reaches across the cut
// goes whole to its point's side.
MeshBuilder& BuildingSite::Chunk(Vector3 point, Coat coat) {
    const bool isBelow = coat == Coat::Underground || coat == Coat::Glow;
    const int column = engine::FloorToInt((point.x - plan::kYardMinX) / kChunkWidth);
    const int row = engine::FloorToInt((isBelow ? point.y : point.z - plan::kCutZ) / kChunkDepth);
    return _chunks[{coat, !isBelow && row >= 0, column, row}];
}

MeshBuilder::Shape BuildingSite::Put(const engine::MeshPtr& mesh, const plan::Place& place, Coat coat, float scale) {
    return Chunk(place.position, coat).Add(*mesh).Scale(scale).Turn(0, place.yaw).At(place.position);
}

MeshBuilder::Shape BuildingSite::Block(const Bounds& box, Color color, Coat coat) {
    return Chunk(box.Center(), coat).Box(box.Size(), color).At(box.Center());
}

// Rounds the number of tiles and then stretches them to fit without a gap: a length of 5 with size
// 2.2 gives two tiles of 2.5. An area smaller than a tile still gets one.
void BuildingSite::Pave(const Bounds& area, float size, const std::function<Color(Vector3)>& colorAt) {
    const int columns = std::max(1, engine::RoundToInt(area.Size().x / size));
    const int rows = std::max(1, engine::RoundToInt(area.Size().z / size));
    const Vector3 tile = area.Size() / Vector3(columns, 1, rows);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // The factor 1 in y adds the area's full height, which puts the tile on its top.
            const Vector3 middle = area.min + tile * (Vector3(column, 1, row) + Vector3(0.5f, 0, 0.5f));
            // A chequer of 3.5% with a little noise. Each tile draws a number, so a change in the
            // count of tiles shifts whatever is drawn at random later.
            const float shade = ((column + row) % 2 == 0 ? 1.0f : 0.965f) + Random(-0.008f, 0.008f);
            Chunk(middle, Coat::Ground).Rectangle(tile.x, tile.z, colorAt(middle).Shaded(shade)).Turn(-90).At(middle);
        }
    }
}

void BuildingSite::Furnish(const plan::Furniture& piece) {
    // Made at the first use and kept for the next piece of the same kind, which works because the
    // layout doesn't change during the site's life.
    engine::MeshPtr& mesh = _furniture[piece.prop];
    if (!mesh) mesh = MeshOf(piece.prop, layout);
    Put(mesh, piece.place);
    // The child is placed and turned like the piece, so the box can stay in the mesh's own space.
    AddBoxCollider(_obstacles.AddChild("Furniture", piece.place.position, piece.place.Angles()), Footprint(*mesh));
}

engine::MeshRenderer& BuildingSite::AddPiece(std::string name, engine::MeshPtr mesh, const plan::Place& place) {
    auto& renderer =
        _root.AddChild(std::move(name), place.position, place.Angles()).AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    return renderer;
}

engine::MeshRenderer& BuildingSite::AddFrontPiece(std::string name, engine::MeshPtr mesh, const plan::Place& place) {
    engine::MeshRenderer& piece = AddPiece(std::move(name), std::move(mesh), place);
    piece.GetTransform().SetParent(&_foreground.GetTransform());
    return piece;
}

engine::SceneObject& BuildingSite::AddFloor(const Bounds& box) {
    engine::SceneObject& floor = _colliders.AddChild("Floor");
    AddBoxCollider(floor, box);
    return floor;
}

void BuildingSite::AddObstacle(const Bounds& box) { AddBoxCollider(_obstacles.AddChild("Wall"), box); }

// Goes in 10000 steps and stops just short of `max`. An extra call shifts the results of those
// that follow.
float BuildingSite::Random(float min, float max) {
    return engine::Lerp(min, max, static_cast<float>(_dice() % 10000) / 10000);
}

void BuildingSite::Finish(PrisonScenery& scenery) {
    engine::SceneObject& background = _root.AddChild("Background");
    engine::SceneObject& nightLights = _root.AddChild("NightLights");
    nightLights.SetActive(false);
    for (const auto& [key, chunk] : _chunks) {
        const auto [coat, isInFront, column, row] = key;
        // The night coat is asked for first, so a night light in front of the cut hangs with the
        // lights and not with the foreground.
        engine::SceneObject& parent = coat == Coat::NightGlow ? nightLights : isInFront ? _foreground : background;
        engine::SceneObject& object = parent.AddChild("Chunk");
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.mesh = chunk.Build("Scenery");
        renderer.SetMaterial(MaterialOf(coat));
        renderer.castShadows = coat == Coat::Solid;
        renderer.receiveShadows = coat == Coat::Solid || coat == Coat::Ground || coat == Coat::Clutter;
        if (coat == Coat::Clutter) object.AddComponent<game::QualitySettingListener>();
    }

    auto& navigation = _colliders.AddComponent<engine::NavSurface>();
    // Floors and obstacles both hang under _colliders, so this takes in the two and leaves out the
    // drawn scenery.
    navigation.collect = engine::NavCollect::Children;
    scenery.navigation = navigation;
    scenery.foreground = _foreground;
    scenery.nightLights = nightLights;
}

}  // namespace content
