#pragma once

#include "content/economy/upgrades.h"
#include "content/layers.h"
#include "content/templates/carrying.h"
#include "content/templates/storages.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "foundation/pooling/object_pools.h"
#include "idle/economy/resource_item.h"
#include "idle/stacks/idle_stack.h"
#include "idle/storages/storage_manager.h"
#include "support/economy_test.h"

namespace support {

/// An economy with pools and the game's physics layers, in which the shipped storages and stacks can be set up.
class StorageTest : public EconomyTest {
protected:
    static constexpr std::string_view kDirty = content::currencies::kDirtyClothes;
    static constexpr std::string_view kClean = content::currencies::kCleanClothes;
    /// Outside every zone.
    static constexpr engine::Vector3 kAway{0, 0, -50};

    StorageTest() {
        content::layers::Install();
        Spawn<game::ObjectPools>();
        Spawn<game::StorageManager>();
        Spawn<engine::Camera>().GetTransform().SetPosition({0, 3, -10});
    }

    /// Builds an object at a place, and answers what add(SceneObject&) does.
    template <class Add>
    auto& Place(engine::Vector3 position, Add add) {
        engine::SceneObject& object = engine::SceneObject::Create("Placed", false);
        object.GetTransform().SetPosition(position);
        auto& result = add(object);
        object.SetActive(true);
        return result;
    }

    template <class Kind = game::InputStorage>
    Kind& Input(const content::StorageSpec& spec, engine::Vector3 position = engine::kZero) {
        return Place(position, [&](auto& object) -> Kind& { return content::AddInputStorage<Kind>(object, spec); });
    }

    game::OutputStorage& Output(const content::StorageSpec& spec, engine::Vector3 position = engine::kZero) {
        return Place(
            position, [&](auto& object) -> auto& { return content::AddOutputStorage(object, spec); });
    }

    /// A started stack, away from every zone, that moves an item in 0.2 s.
    game::IdleStack& Stack(const content::StackSpec& spec, const std::function<void(game::IdleStack&)>& tune = {}) {
        auto& stack = Place(
            kAway, [&](auto& object) -> auto& {
                game::IdleStack& added = content::AddStack(object, spec);
                if (tune) tune(added);
                return added;
            });
        Step();
        return stack;
    }

    static void Move(engine::Component& part, engine::Vector3 to) { part.GetTransform().Root().SetPosition(to); }
    static game::Currency& Kind(std::string_view id) { return content::currencies::Get(id); }

    static game::ResourceItem& Item(std::string_view id = kDirty) {
        return game::ObjectPools::CreateObject<game::ResourceItem>(content::currencies::ItemTemplate(id));
    }

    static void Fill(game::Storage& storage, int count, std::string_view id = kDirty) {
        for (int i = 0; i < count; ++i) storage.AddItem(Item(id));
    }

    /// The items that are in the world rather than destroyed or in a pool.
    static int LiveItems() { return static_cast<int>(engine::FindComponents<game::ResourceItem>().size()); }
};

}  // namespace support
