/*
 * Routes requests for copies, and their return, to the ObjectPool of their template. The pools are
 * components on child objects, indexed by the id that they stamp on the template; the authored
 * groups get theirs at start, other templates at their first use. A copy goes back through the
 * pool it carries, or else through the template it came from. The public calls are static and work
 * on the singleton instance.
 */
#include "foundation/pooling/object_pools.h"

#include <stdexcept>

#include "foundation/pooling/object_pool.h"

namespace game {
namespace {

engine::Ref<PoolObject> TryGetPoolObjectComponent(const engine::SceneObject& object, bool throwException) {
    const auto marker = object.GetComponent<PoolObject>();
    if (marker || !throwException) return marker;
    throw std::invalid_argument(fmt::format("'{}' has no component of PoolObject.", object.Name()));
}

const std::string& PoolIdOf(engine::Template& source) {
    return TryGetPoolObjectComponent(source.Prototype(), true)->PoolId();
}

}  // namespace

engine::SceneObject& ObjectPools::InstantiateObject(engine::Template& source, engine::Transform* parent,
                                                    bool worldPositionStays, engine::Vector3 position,
                                                    engine::Quaternion rotation, bool forceInstantiate) {
    engine::SceneObject* copy = nullptr;
    // The marker is required unless `forceInstantiate` is set; an unmarked template then bypasses
    // the pools.
    if (TryGetPoolObjectComponent(source.Prototype(), !forceInstantiate)) {
        ObjectPool& pool = Instance()->FindAddPoolIfNotExists(source);
        copy = &pool.Create().GetObject();
        if (!parent) parent = &pool.GetTransform();
    } else {
        copy = &source.Instantiate();
    }
    copy->GetTransform().SetParent(parent, worldPositionStays ? engine::Keep::WorldPose : engine::Keep::LocalPose);
    // Comes after the parenting, so this pose holds whichever pose SetParent kept.
    copy->GetTransform().SetPositionAndRotation(position, rotation);
    return *copy;
}

void ObjectPools::DestroyObject(PoolObject& poolObject, float delay, bool forceDestroy) {
    if (forceDestroy) {
        engine::Destroy(poolObject.GetObject());
    } else {
        Instance()->DeSpawn(poolObject, delay);
    }
}

void ObjectPools::DestroyObject(engine::SceneObject& object, float delay, bool forceDestroy) {
    if (const auto marker = TryGetPoolObjectComponent(object, !forceDestroy)) {
        // `forceDestroy` is not passed on, so a marked object still goes to its pool.
        DestroyObject(*marker, delay);
    } else {
        engine::Destroy(object);
    }
}

void ObjectPools::Build() {
    for (const PoolGroup& group : poolGroups) {
        AddPoolComponent(group);
        if (group.isPreLoad) Preload(group);
    }
}

void ObjectPools::Preload(const PoolGroup& group) {
    // All are taken before any goes back, or the pool would hand out the same copy each time.
    std::vector<PoolObject*> copies;
    for (int i = 0; i < group.initialSize; ++i) copies.push_back(&CreateObject(*group.objectTemplate));
    for (PoolObject* copy : copies) DestroyObject(*copy);
}

ObjectPool& ObjectPools::AddPoolComponent(const PoolGroup& group) {
    const auto pools = GetComponentsInChildren<ObjectPool>();
    // A pool that is already among the children is reused with its own limit, and the group's
    // maxCapacity is then ignored.
    const auto found = std::ranges::find_if(
        pools, [&](const auto& pool) { return PoolIdOf(*pool->objectTemplate) == PoolIdOf(*group.objectTemplate); });

    engine::Ref<ObjectPool> pool;
    if (found != pools.end()) {
        pool = *found;
    } else {
        pool = GetObject().AddChild("Pool").AddComponent<ObjectPool>();
        // Both fields are set before the pool is first used: it copies its limit when its engine
        // pool is set up, and Id() claims the template only when it makes the id.
        pool->maxPoolSize = group.maxCapacity;
        pool->objectTemplate = group.objectTemplate;
    }
    pool->GetObject().SetName("Pool[" + pool->Id() + "]");
    // An entry already under this id stays as it is.
    _poolCollection.try_emplace(pool->Id(), pool);
    return *pool;
}

ObjectPool& ObjectPools::FindAddPoolIfNotExists(engine::Template& source) {
    const auto known = _poolCollection.find(PoolIdOf(source));
    // A template that no pool has claimed is not in the map. It gets a pool with PoolGroup's
    // defaults, so a limit of 100 idle copies, and nothing is preloaded.
    return known != _poolCollection.end() ? *known->second : AddPoolComponent({.objectTemplate = source});
}

void ObjectPools::DeSpawn(PoolObject& poolObject, float delay) {
    engine::SceneObject& object = poolObject.GetObject();
    if (poolObject.Pool()) {
        poolObject.Pool()->Destroy(poolObject, delay);
    } else if (object.Source()) {
        FindAddPoolIfNotExists(*object.Source()).Destroy(poolObject, delay);
    } else {
        engine::Destroy(object, delay);  // It was built into a scene, so no pool could ever hand it out again.
    }
}

}  // namespace game
