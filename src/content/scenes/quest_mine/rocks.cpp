// The rocks of ore, which lose their pieces to the pick and grow back, with a slot for a dynamite each.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/props/quest_mine_props.h"
#include "content/economy/currencies.h"
#include "content/layers.h"
#include "content/scenes/level.h"
#include "content/scenes/prison/building_site.h"
#include "content/scenes/quest_mine/quest_mine.h"
#include "content/scenes/quest_mine/quest_mine_plan.h"
#include "content/scenes/quest_mine/tuning.h"
#include "content/templates/effects.h"
#include "content/templates/meshes.h"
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
using engine::SceneObject;

/// The body that stops people and meets the reaches: about as wide as the rock's pieces.
constexpr float kRockRadius = 0.95f;
/// Where ore comes out, about the rock's middle.
constexpr float kSpawnHeight = 0.8f;
constexpr int kPieces = 6;

/// The rock's model under its shaking object; its pieces are named so that the rock finds them.
void AddModel(game::ResourceContainer& rock, int index) {
    SceneObject& model = rock.GetObject().AddChild("Model", engine::kZero, {0, static_cast<float>(index) * 67.0f, 0});
    SceneObject& shake = model.AddChild("Shake");
    rock.shakeTransform = shake.GetTransform();
    AddMesh(shake.AddChild("Base"), props::OreRockBase(index));
    int number = 0;
    for (const props::RockPart& part : props::OreRockParts(kPieces, index + 1)) {
        AddMesh(shake.AddChild(fmt::format("Part{}", ++number), part.position), part.mesh);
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

    AddStorageZone(slot, {2.8f, 2.8f});
    return slot;
}

/// A broken rock bursts into rubble, and one that grows back puffs up dust; a lit fuse fizzes, then blows.
void AddEffects(game::ResourceContainer& rock) {
    SceneObject& object = rock.GetObject();
    rock.resetPunchEffects.effects = {effects::Burst(object, "dust", {0, 0.4f, 0}),
                                      effects::Sound(object, "rock_grow")};
    rock.destroyStartEffects.effects = {effects::Sound(object, "fuse")};
    rock.destroyFinishEffects.effects = {effects::Burst(object, "dynamite_blast", {0, 0.6f, 0}),
                                         effects::Sound(object, "dynamite_blast")};

    auto& listener = object.AddComponent<game::ResourceContainerDestroyListener>();
    listener.resourceContainer = rock;
    listener.destroyedEffects.effects = {effects::Burst(object, "rock_break", {0, 0.5f, 0}),
                                         effects::Sound(object, "rock_break")};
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
    AddMesh(mark, props::DynamiteSlotMark()).castShadows = false;
    rock.interactableIndicator = mark;
    rock.blastEffectHandler = object.AddComponent<game::BlastEffectHandler>();
    AddEffects(rock);

    // The way around it, for everyone who walks by the navigation.
    SceneObject& obstacle = object.AddChild("Obstacle");
    obstacle.AddComponent<engine::NavModifier>().overrideArea = true;
    AddBoxCollider(obstacle, engine::Bounds::Around({0, 0.6f, 0}, {1.7f, 1.2f, 1.6f}));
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
