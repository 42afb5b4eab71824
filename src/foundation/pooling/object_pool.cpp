/*
 * Keeps the copies of one template in an engine pool, makes new ones under this object, and
 * switches them on when taken and off when returned. The engine pool is set up on first use, with
 * a callback that holds this object's address. The template and each new copy are stamped with the
 * pool and its id, which is how ObjectPools finds the way back.
 */
#include "foundation/pooling/object_pool.h"

#include "engine/data/guid.h"
#include "engine/engine.h"
#include "foundation/pooling/pool_object.h"

namespace game {

const std::string& ObjectPool::Id() {
    if (!_id.empty()) return _id;

    _id = engine::NewGuid();
    // The stamp is made only with a new id, so a template assigned after the first call is not
    // claimed.
    if (objectTemplate) objectTemplate->Prototype().GetComponent<PoolObject>()->SetPoolWith(this, _id);
    return _id;
}

ObjectPool::Copies& ObjectPool::Pool() {
    if (_pool.create) return _pool;

    _pool.create = [this] { return CreatePooledItem(); };
    _pool.onTake = [](engine::Ref<PoolObject> copy) { copy->Activate(); };
    _pool.onReturn = [](engine::Ref<PoolObject> copy) { copy->DeActivate(); };
    _pool.onDestroy = [](engine::Ref<PoolObject> copy) { engine::Destroy(copy->GetObject()); };
    // The limit is copied once, so a later change to maxPoolSize has no effect.
    _pool.maxIdle = maxPoolSize;
    return _pool;
}

PoolObject& ObjectPool::Create() { return *Pool().Take(); }

void ObjectPool::Destroy(PoolObject& poolObject, float delay) {
    if (delay > 0) {
        StartRoutine(ReturnLater(poolObject, delay));
    } else {
        Return(poolObject);
    }
}

engine::Ref<PoolObject> ObjectPool::CreatePooledItem() {
    const auto copy = objectTemplate->Instantiate(&GetTransform()).GetComponent<PoolObject>();
    copy->SetPoolWith(this, Id());
    return copy;
}

engine::Routine ObjectPool::ReturnLater(engine::Ref<PoolObject> poolObject, float delay) {
    co_await engine::RealSeconds(delay);
    // A level change may take the copy with it at any time before the return.
    engine::Dispatcher::Enqueue(this, [this, poolObject] {
        if (poolObject) Return(*poolObject);
    });
}

void ObjectPool::Return(PoolObject& poolObject) {
    if (poolObject.GetObject().IsBeingDestroyed()) return;
    if (Pool().IsIdle(poolObject)) {
        if (collectionChecks) engine::Log::Error("'{}' is already back in its pool.", poolObject.LogName());
        return;
    }
    Pool().Return(poolObject);
    // The copy may have been given another parent while in use, and would be destroyed with it if
    // left there.
    poolObject.GetTransform().SetParent(&GetTransform());
}

}  // namespace game
