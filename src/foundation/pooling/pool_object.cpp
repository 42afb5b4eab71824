/*
 * Stores the owning pool with its id, and switches the object on and off for the pool's callbacks.
 */
#include "foundation/pooling/pool_object.h"

#include "engine/world/scene_object.h"

namespace game {

void PoolObject::SetPoolWith(engine::Ref<ObjectPool> pool, std::string poolId) {
    _pool = pool;
    _poolId = std::move(poolId);
}

void PoolObject::Activate() { GetObject().SetActive(true); }
void PoolObject::DeActivate() { GetObject().SetActive(false); }

}  // namespace game
