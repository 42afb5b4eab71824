#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/world/template.h"
#include "foundation/core/singleton.h"
#include "foundation/pooling/pool_object.h"

namespace game {

/// A pool that is set up at start. A template that has none gets one with these defaults when first used.
struct PoolGroup {
    engine::Ref<engine::Template> objectTemplate;
    bool isPreLoad = false;
    int initialSize = 10;
    int maxCapacity = 100;
};

/// Hands out and takes back copies of templates whose root carries a PoolObject. It never runs out.
///
///     Coin& coin = ObjectPools::CreateObject<Coin>(*coinTemplate, &parent);
///     ObjectPools::DestroyObject(coin.GetObject());
class ObjectPools : public KelvoStudio::Singleton<ObjectPools> {
public:
    // Authored.
    std::vector<PoolGroup> poolGroups;

    /// The T of an active copy at the world's origin, under the parent or else under its pool. T may be SceneObject.
    /// With `forceInstantiate`, a template without a PoolObject gives a plain copy instead of an error.
    template <class T = PoolObject>
    static T& CreateObject(engine::Template& source, engine::Transform* parent = nullptr,
                           bool worldPositionStays = false, bool forceInstantiate = false) {
        return PartOf<T>(
            InstantiateObject(source, parent, worldPositionStays, engine::kZero, engine::kIdentity, forceInstantiate));
    }

    /// The same at a world pose, under its pool.
    template <class T = PoolObject>
    static T& CreateObject(engine::Template& source, engine::Vector3 position, engine::Quaternion rotation,
                           bool worldPositionStays = false, bool forceInstantiate = false) {
        return PartOf<T>(InstantiateObject(source, nullptr, worldPositionStays, position, rotation, forceInstantiate));
    }

    /// Returns a copy to its pool after a delay in real seconds; with `forceDestroy` it is destroyed now instead.
    static void DestroyObject(PoolObject& poolObject, float delay = 0, bool forceDestroy = false);
    /// Here `forceDestroy` applies only to an object without a PoolObject, which is otherwise an error.
    static void DestroyObject(engine::SceneObject& object, float delay = 0, bool forceDestroy = false);

private:
    template <class T>
    static T& PartOf(engine::SceneObject& copy) {
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return copy;
        } else {
            return *copy.GetComponent<T>();
        }
    }

    static engine::SceneObject& InstantiateObject(engine::Template& source, engine::Transform* parent,
                                                  bool worldPositionStays, engine::Vector3 position,
                                                  engine::Quaternion rotation, bool forceInstantiate);

    void OnStart() override { Build(); }
    void Build();
    void Preload(const PoolGroup& group);
    ObjectPool& AddPoolComponent(const PoolGroup& group);
    ObjectPool& FindAddPoolIfNotExists(engine::Template& source);
    void DeSpawn(PoolObject& poolObject, float delay);

    std::unordered_map<std::string, engine::Ref<ObjectPool>> _poolCollection;
};

}  // namespace game
