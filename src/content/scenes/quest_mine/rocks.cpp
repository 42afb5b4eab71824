// The rocks of ore, which lose their pieces to the pick and grow back, with a slot for a dynamite each.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/economy/currencies.h"
#include "content/layers.h"
#include "content/scenes/level.h"
#include "content/scenes/prison/building_site.h"
#include "content/scenes/quest_mine/quest_mine.h"
#include "content/scenes/quest_mine/quest_mine_plan.h"
#include "content/scenes/quest_mine/tuning.h"
#include "content/templates/effects.h"
#include "content/templates/rock_reach.h"
#include "content/templates/storages.h"
#include "engine/engine.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/settings/game_settings.h"
#include "idle/storages/input_storage.h"
#include "quests/quest_mine/blast_effect_handler.h"
#include "quests/quest_mine/resource_container.h"
#include "quests/quest_mine/resource_container_manager.h"

namespace content {
namespace {

using namespace quest_mine_plan;
using namespace palette;
using engine::SceneObject;

constexpr float kRockRadius = 0.8f;
/// Where ore comes out, about the rock's middle.
constexpr float kSpawnHeight = 0.8f;
constexpr Color kRockColor = Color::Hex(0xA39A8E);
constexpr Color kOreColor = kGold;

struct Piece {
    Vector3 position;
    float radius;
};

/// The pieces that fall off in turn, from the top down, and the ore in each.
constexpr Piece kPieces[] = {{{0.05f, 1.12f, 0.0f}, 0.36f},  {{0.32f, 0.82f, 0.18f}, 0.4f},
                             {{-0.34f, 0.8f, -0.1f}, 0.42f}, {{0.0f, 0.78f, -0.38f}, 0.38f},
                             {{0.48f, 0.38f, -0.2f}, 0.46f}, {{-0.42f, 0.36f, 0.3f}, 0.48f}};

engine::MeshPtr PieceMesh(const Piece& piece, int seed) {
    MeshBuilder m;
    m.Sphere(piece.radius, kRockColor.Shaded(0.92f + 0.04f * static_cast<float>(seed % 4)), 6)
        .Roughen(piece.radius * 0.2f, seed)
        .Scale(1.15f, 0.9f, 1);
    // Nuggets that stand out of the surface, facing every way but down.
    for (int i = 0; i < 3; ++i) {
        const float angle = static_cast<float>(seed * 37 + i * 120) * engine::kDegreesToRadians;
        const Vector3 out(std::sin(angle) * 0.8f, 0.5f, std::cos(angle) * 0.8f);
        m.Box(Vector3(piece.radius * 0.42f), kOreColor, 0.03f)
            .Turn(20, static_cast<float>(seed * 40), 30)
            .At(out * piece.radius);
    }
    return m.Build("RockPiece");
}

engine::MeshPtr BaseMesh(int seed) {
    MeshBuilder m;
    m.Dome(0.85f, kRockColor.Shaded(0.7f), 8).Roughen(0.15f, seed).Scale(1.15f, 0.32f, 1);
    for (int i = 0; i < 5; ++i) {
        const float angle = static_cast<float>(i * 72 + seed * 11) * engine::kDegreesToRadians;
        m.Dome(0.16f, kRockColor.Shaded(0.8f), 5)
            .Roughen(0.05f, seed + i)
            .At(std::sin(angle) * 0.95f, 0, std::cos(angle) * 0.85f);
    }
    return m.Build("RockBase");
}

/// A faint ring on the ground: the rock takes a dynamite.
engine::MeshPtr SlotMark() {
    MeshBuilder m;
    for (int i = 0; i < 12; ++i) {
        m.Box({0.28f, 0.02f, 0.09f}, kRed.Shaded(0.8f)).At(0, 0.015f, 1.12f).Turn(0, static_cast<float>(i) * 30.0f);
    }
    return m.Build("DynamiteSlotMark");
}

engine::MeshRenderer& AddMesh(SceneObject& object, engine::MeshPtr mesh) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    return renderer;
}

/// The rock's model under its shaking object; its pieces are named so that the rock finds them.
void AddModel(game::ResourceContainer& rock, int index) {
    SceneObject& model = rock.GetObject().AddChild("Model", engine::kZero, {0, static_cast<float>(index) * 67.0f, 0});
    SceneObject& shake = model.AddChild("Shake");
    rock.shakeTransform = shake.GetTransform();
    AddMesh(shake.AddChild("Base"), BaseMesh(index));
    for (size_t i = 0; i < std::size(kPieces); ++i) {
        SceneObject& piece = shake.AddChild(fmt::format("Part{}", i + 1), kPieces[i].position);
        AddMesh(piece, PieceMesh({engine::kZero, kPieces[i].radius}, index * 7 + static_cast<int>(i)));
    }
    rock.FindItems("Part", "");
}

/// Kept out of the storage manager, so that no worker ever heads for it; whoever carries a dynamite drops it here by
/// walking up to the rock.
game::InputStorage& AddDynamiteSlot(SceneObject& rock) {
    SceneObject& object = rock.AddChild("DynamiteSlot");
    auto& slot = object.AddComponent<game::InputStorage>();
    slot.accessManager = false;
    slot.currencies = {currencies::Get(currencies::kDynamite)};
    slot.capacity = 1;
    slot.slots = {object.AddChild("Stick", {0.1f, 0.5f, 0.75f}, {-20, 0, 0}).GetTransform()};

    SceneObject& zone = object.AddChild("Zone");
    zone.SetTag(game::Storage::kZoneTag);
    zone.SetLayer(layers::kZone);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize({2.8f, 2, 2.8f});
    box.SetCenter({0, 1, 0});
    box.SetTrigger(true);
    slot.trigger = box;
    return slot;
}

/// The ore comes out with dust and the pick's clatter; a lit fuse fizzes, blows and throws people back; a broken rock
/// leaves a cloud, and one that grows back pops up.
void AddEffects(game::ResourceContainer& rock) {
    SceneObject& object = rock.GetObject();
    rock.resetPunchEffects.effects = {effects::Burst(object, "poof", {0, 0.6f, 0}), effects::Sound(object, "pop")};
    rock.destroyStartEffects.effects = {effects::Sound(object, "ticking")};
    rock.destroyFinishEffects.effects = {effects::Burst(object, "explosion", {0, 0.6f, 0}),
                                         effects::Sound(object, "blast")};

    auto& listener = object.AddComponent<game::ResourceContainerDestroyListener>();
    listener.resourceContainer = rock;
    listener.destroyedEffects.effects = {effects::Burst(object, "mine_rock_2", {0, 0.5f, 0}),
                                         effects::Sound(object, "stone_burst")};
}

game::ResourceContainer& AddRock(QuestMineLevel& mine, SceneObject& root, int index) {
    const RockPlace& place = kRocks[index];
    SceneObject& object = root.AddChild(fmt::format("Rock{}", index + 1), place.position);
    object.SetLayer(layers::kBlock);
    auto& body = object.AddComponent<engine::SphereCollider>();
    body.SetRadius(kRockRadius);
    body.SetCenter({0, 0.6f, 0});

    auto& rock = object.AddComponent<game::ResourceContainer>();
    rock.id = kRockId;
    rock.containerData = QuestMineTuningFile().rock;
    AddModel(rock, index);
    rock.spawnTransform = object.AddChild("Spawn", {0, kSpawnHeight, 0}).GetTransform();
    rock.parentTransform = object.AddChild("Ore").GetTransform();
    rock.workerTransform =
        object.AddChild("WorkerPoint", {place.workerSide * kWorkerReach, 0, 0.2f}, {0, -90 * place.workerSide, 0})
            .GetTransform();
    rock.storage = AddDynamiteSlot(object);
    SceneObject& mark = object.AddChild("DynamiteMark");
    AddMesh(mark, SlotMark()).castShadows = false;
    rock.interactableIndicator = mark;
    rock.blastEffectHandler = object.AddComponent<game::BlastEffectHandler>();
    AddEffects(rock);

    // The way around it, for everyone who walks by the navigation.
    SceneObject& obstacle = object.AddChild("Obstacle");
    obstacle.AddComponent<engine::NavModifier>().overrideArea = true;
    AddBoxCollider(obstacle, engine::Bounds::Around({0, 0.6f, 0}, {1.3f, 1.2f, 1.3f}));
    mine.rocks.emplace_back(rock);
    return rock;
}

/// Every rock's ore is found by its id among these.
void RegisterOre() {
    auto& items = game::GameSettings::Define().mineAreaSetting.items;
    engine::Template& ore = WorldItemTemplate(currencies::kOre);
    if (std::ranges::find(items, engine::Ref<engine::Template>(ore)) == items.end()) items.emplace_back(ore);
}

}  // namespace

void AddQuestMineRocks(QuestMineLevel& mine) {
    RegisterOre();
    AddLevelManager<game::ResourceContainerManager>(mine.scene, "Rocks");
    SceneObject& root = mine.scene.Add("Quarry");
    for (int i = 0; i < kRockCount; ++i) AddRock(mine, root, i);
}

}  // namespace content
