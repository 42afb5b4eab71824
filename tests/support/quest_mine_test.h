/*
 * Assembles the pieces of the ore quest, namely rocks, hitting reaches and carts, on scene objects
 * that the caller supplies. The builders are free functions, so they serve a whole level as well
 * as the fixture at the end, which places the same pieces on open ground. A reach finds a rock
 * through a shared id, the rock's ore is carried on a stack, and the cart takes the same two kinds
 * of goods. The ore's templates and the rock registry have to be there before the first rock,
 * which the fixture's constructor sees to.
 */
#pragma once

#include <string>
#include <vector>

#include "content/art/character/look.h"
#include "content/characters/body.h"
#include "content/economy/currencies.h"
#include "content/layers.h"
#include "content/templates/carrying.h"
#include "content/templates/storages.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_manager.h"
#include "idle/economy/world_resource_item.h"
#include "idle/stacks/item_handlers.h"
#include "idle/storages/input_storage.h"
#include "prison/money/currency_spawner.h"
#include "quests/quest_mine/blast_effect_handler.h"
#include "quests/quest_mine/mine_cart.h"
#include "quests/quest_mine/resource_container.h"
#include "quests/quest_mine/resource_container_manager.h"
#include "quests/quest_mine/resource_hit_controller.h"
#include "support/people_test.h"

namespace support {

// Two kinds of goods that stacks carry stand in for the mine's ore.
inline constexpr std::string_view kOre = content::currencies::kCleanClothes;
inline constexpr std::string_view kGem = content::currencies::kDirtyClothes;
/// What reaches accept.
inline constexpr char kRockId[] = "rock";

// Defaults for a rock that is quick to reason about: 10 health takes ten hits from a miner of
// damage 1, or two from one of damage 5.
struct RockSpec {
    std::string kind = "stone";
    int health = 10;
    std::vector<game::CurrencyPair> items = {{std::string(kOre), 4}};
    int spawnDuration = 3;
    int parts = 6;
};

/// Lets the rocks find the world templates of the ore.
inline void RegisterOre() {
    game::MineAreaSetting& area = game::GameSettings::Define().mineAreaSetting;
    // Fills the list just when it is empty, so repeated calls add no duplicates and a list that
    // already has entries is left as it is.
    if (area.items.empty()) area.items = {content::WorldItemTemplate(kOre), content::WorldItemTemplate(kGem)};
}

/// A solid rock with parts, a vein that goes when it breaks, points for ore and a worker, a dynamite slot that the
/// storage manager does not list, and a blast.
inline game::ResourceContainer& AddRock(engine::SceneObject& object, const RockSpec& spec) {
    object.SetLayer(content::layers::kBlock);
    object.AddComponent<engine::SphereCollider>().SetRadius(0.8f);
    auto& rock = object.AddComponent<game::ResourceContainer>();
    // Must equal an entry in the reach's interactableIdList, or swings pass the rock by. The kind
    // in the spec is a separate id, kept in the container's data.
    rock.id = kRockId;
    rock.containerData = {
        .id = spec.kind, .spawnDuration = spec.spawnDuration, .health = spec.health, .items = spec.items};
    rock.shakeTransform = object.AddChild("Shake").GetTransform();
    for (int i = 0; i < spec.parts; ++i) {
        // Parts wind upwards around the centre so that no two coincide. Part 0 sits at (0, 0, 0.4)
        // and part 1 at about (0.36, 0.2, 0.18); the default six end at height 1.0, short of one
        // full turn.
        const float angle = static_cast<float>(i) * 1.1f;
        rock.shakeTransform->GetObject().AddChild("Part", {0.4f * std::sin(angle), 0.2f * i, 0.4f * std::cos(angle)});
    }
    rock.shakeTransform->GetObject().AddChild("Vein", {0, 0.6f, 0});
    // The children are found by these names, so this has to come after they are added, and the
    // names must stay the same in both places.
    rock.FindItems("Part", "Vein");
    rock.spawnTransform = object.AddChild("Spawn", {0, 0.5f, 0}).GetTransform();
    rock.parentTransform = object.AddChild("Ore").GetTransform();
    // On the rock's near side, 1.3 from its centre. The collider's radius is 0.8, so a worker's
    // point is 0.5 clear of the surface.
    rock.workerTransform = object.AddChild("WorkerPoint", {0, 0, -1.3f}).GetTransform();
    rock.interactableIndicator = object.AddChild("Indicator", {0, 2, 0});

    auto& slot = content::AddInputStorage(
        object.AddChild("DynamiteSlot"),
        {.currencies = {content::currencies::kDynamite}, .capacity = 1, .hasStand = false, .hasLabel = false});
    slot.accessManager = false;
    rock.storage = slot;
    rock.blastEffectHandler = object.AddComponent<game::BlastEffectHandler>();
    return rock;
}

/// A sensor like a stack's, on its character's clip events.
inline game::ResourceHitController& AddReach(game::CharacterBrainBase& brain, float radius, int damage,
                                             std::string id = "miner") {
    engine::SceneObject& sensor = brain.GetObject().AddChild("Reach");
    sensor.SetLayer(content::layers::kSensor);
    // Kinematic, so that forces and collisions do not push the sensor away from the character it
    // hangs on. As a trigger, the sphere notices overlaps without blocking anybody.
    sensor.AddComponent<engine::Rigidbody>().isKinematic = true;
    auto& sphere = sensor.AddComponent<engine::SphereCollider>();
    sphere.SetTrigger(true);
    sphere.SetCenter({0, 0.5f, 0});
    auto& reach = sensor.AddComponent<game::ResourceHitController>();
    reach.interactableIdList = {kRockId};
    reach.sphereCollider = sphere;
    reach.characterBrain = brain;
    reach.rotateTarget = brain.GetTransform();
    // A brain without an animator is accepted, but its reach is then left without clip events.
    // Give the character its body and model before calling this.
    if (brain.characterAnimator) reach.animationEventController = brain.characterAnimator->animationEventController;
    // The radius travels in the setting; the sphere above gets a centre and no radius here.
    reach.setting = {.id = std::move(id), .radius = radius, .damage = damage};
    return reach;
}

/// A cart of ore with worker points on both sides, and the money pile beside it.
inline game::MineCart& AddCart(engine::SceneObject& object, game::MineCartData data) {
    auto& cart = object.AddComponent<game::MineCart>();
    cart.data = data;
    // Capacity goes from the same data into both the cart and its storage, so the two agree from
    // the start.
    cart.storage = content::AddInputStorage(object.AddChild("Load"),
                                            {.currencies = {kOre, kGem}, .capacity = data.capacity, .id = "cart"});
    for (const float side : {-1.0f, 1.0f}) {
        // The points hang on the cart itself, not on its load: x is -0.6 and then 0.6, both 1.35
        // along +Z.
        cart.storage->workerPoints.push_back(object.AddChild("WorkerPoint", {side * 0.6f, 0, 1.35f}).GetTransform());
    }
    cart.moneySpawner = content::AddMoneyPile(object.AddChild("Money", {2.5f, 0, 0}), "");
    return cart;
}

/// Ore lying about, not yet picked up; any kind when the id is empty.
inline int CountLooseOre(std::string_view id = {}) {
    int count = 0;
    for (const auto& item : engine::FindComponents<game::WorldResourceItem>()) {
        // An item that was collected once stays out of the count, even if it still exists in the
        // scene.
        if (!item->CollectedOnce() && (id.empty() || item->Id() == id)) ++count;
    }
    return count;
}

/// Open ground with the rock registry, on which rocks, miners and carts are placed.
class QuestMineTest : public PeopleTest {
protected:
    QuestMineTest() {
        Spawn<game::GameStateManager>();
        AddFloor();
        RegisterOre();
        // Spawned in the constructor, so the registry is there before a test can place its first
        // rock.
        Spawn<game::ResourceContainerManager>([](auto& manager) { manager.dontDestroy = false; });
    }

    game::ResourceContainer& Rock(engine::Vector3 at, const RockSpec& spec = {}) {
        // The explicit reference return type matters: a plain lambda would return the component by
        // value instead of the one on the object.
        auto& rock = Place(
            at, [&](engine::SceneObject & object) -> auto& { return AddRock(object, spec); });
        // One step passes before the rock is handed back, so the test does not meet it in the very
        // frame of its creation.
        Step();
        return rock;
    }

    game::MineCart& Cart(engine::Vector3 at, game::MineCartData data = {.capacity = 4, .waitDuration = 1, .money = 5}) {
        auto& cart = Place(
            at, [&](engine::SceneObject & object) -> auto& { return AddCart(object, data); });
        Step();
        return cart;
    }

    /// A standing inmate with a real body and clips, whose reach hits rocks.
    game::CharacterBrainBase& Miner(engine::Vector3 at, int damage = 1, float reach = 1.6f) {
        auto& brain = Place(
            at, [&](engine::SceneObject & object) -> auto& {
                auto& made = object.AddComponent<game::CharacterBrainBase>();
                // The order counts: body and model come first, because AddReach takes its clip
                // events from the animator as it finds it.
                content::AddCharacterBody(made, game::CharacterType::AI, 4);
                content::AddFixedModel(made, content::InmateLook(0));
                // Room for six, so the four ore of a default rock fit with two places to spare.
                made.stacker = content::AddStack(object, {.currencies = {kOre, kGem}, .capacity = 6});
                AddReach(made, reach, damage);
                return made;
            });
        Step();
        return brain;
    }
    static game::ResourceHitController& ReachOf(game::CharacterBrainBase& brain) {
        // The sensor is a child of the character, hence the search below it. The brain must have
        // been given a reach, since the result is dereferenced unchecked.
        return *brain.GetComponentInChildren<game::ResourceHitController>();
    }
    static bool IsAttacking(const game::CharacterBrainBase& brain) {
        // Reads the animator's own parameter, so it needs a character with a body and an animator,
        // such as Miner makes.
        return brain.characterAnimator->animator->GetBool("IsAttacking");
    }

    static int LooseOre(std::string_view id = {}) { return CountLooseOre(id); }
    /// Parts shrunk away.
    static int HiddenParts(const game::ResourceContainer& rock) {
        return static_cast<int>(std::ranges::count_if(rock.items, [](const engine::Ref<engine::SceneObject>& part) {
            // A threshold instead of zero allows for a shrink that ends just above it. A part
            // halfway at scale 0.5 still counts as visible, and so does one that is merely
            // switched off at full size.
            return part->GetTransform().LocalScale().x < 0.01f;
        }));
    }
};

}  // namespace support
