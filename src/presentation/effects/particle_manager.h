#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/singleton.h"

namespace game {

class ParticlePoolObject;

struct ParticlePair {
    std::string id;
    /// Its root carries a ParticlePoolObject.
    engine::Ref<engine::Template> particlePoolObject;
};

/// Plays pooled one-shot effects at places in the world.
class ParticleManager : public KelvoStudio::Singleton<ParticleManager> {
public:
    /// Authored, and emptied at creation. Of pairs with one id, the first wins.
    std::vector<ParticlePair> particlePairs;

    void Init();

    // Both give nothing for what is not registered.
    engine::Ref<ParticlePoolObject> SpawnParticle(std::string_view id, engine::Vector3 position);
    engine::Ref<ParticlePoolObject> SpawnParticle(engine::Ref<engine::Template> source, engine::Vector3 position);

private:
    void RegisterInstance() override;

    std::map<std::string, engine::Ref<engine::Template>, std::less<>> _particleDictionary;
};

}  // namespace game
