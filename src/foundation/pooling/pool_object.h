#pragma once

#include <string>

#include "engine/world/component.h"

namespace game {

class ObjectPool;

/// Marks the root of a pooled template, and of each of its copies, with the pool that it belongs to.
class PoolObject : public engine::Component {
public:
    engine::Ref<ObjectPool> Pool() const { return _pool; }
    /// Empty until a pool has claimed this object.
    const std::string& PoolId() const { return _poolId; }
    void SetPoolWith(engine::Ref<ObjectPool> pool, std::string poolId);

    void Activate();
    void DeActivate();

private:
    engine::Ref<ObjectPool> _pool;
    std::string _poolId;
};

}  // namespace game
