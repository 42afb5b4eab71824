#pragma once

#include <string>

#include "engine/core/pool.h"
#include "engine/world/component.h"

namespace engine {
class Template;
}

namespace game {

class PoolObject;

/// Both kinds hand out the latest returned copy first, so one engine pool serves for either.
enum class PoolType { Stack, LinkedList };

/// The copies of one template. Idle ones wait, switched off, under this object. Use it through ObjectPools.
class ObjectPool : public engine::Component {
public:
    using Copies = engine::Pool<engine::Ref<PoolObject>>;

    // Authored.
    PoolType poolType = PoolType::Stack;
    engine::Ref<engine::Template> objectTemplate;
    /// Reports a copy that is returned twice.
    bool collectionChecks = true;
    /// The most idle copies to keep. There is no limit to those in use.
    int maxPoolSize = 10;

    /// Made at the first call, which claims the template for this pool.
    const std::string& Id();
    Copies& Pool();

    PoolObject& Create();
    /// Takes a copy back, after a delay in real seconds.
    void Destroy(PoolObject& poolObject, float delay = 0);

private:
    engine::Ref<PoolObject> CreatePooledItem();
    engine::Routine ReturnLater(engine::Ref<PoolObject> poolObject, float delay);
    void Return(PoolObject& poolObject);

    std::string _id;
    Copies _pool;
};

}  // namespace game
