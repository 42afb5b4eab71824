/*
 * Moves the authored pairs into a map when the singleton registers, then serves spawns from it by
 * id or by template. Both lookups end in Spawn, which takes an object from the pool, so a template
 * has to be registered before it can be played.
 */
#include "presentation/effects/particle_manager.h"

#include <algorithm>

#include "foundation/pooling/object_pools.h"
#include "foundation/pooling/particle_pool_object.h"

namespace game {
namespace {

ParticlePoolObject& Spawn(engine::Template& source, engine::Vector3 position) {
    auto& particle = ObjectPools::CreateObject<ParticlePoolObject>(source);
    // The object is placed before it plays, so the effect starts at the new position.
    particle.GetTransform().SetPosition(position);
    particle.Play();
    return particle;
}

}  // namespace

void ParticleManager::RegisterInstance() {
    Singleton::RegisterInstance();
    Init();
}

void ParticleManager::Init() {
    // An id that is already in the map keeps its template, also when Init runs again.
    for (const ParticlePair& pair : particlePairs) _particleDictionary.try_emplace(pair.id, pair.particlePoolObject);
    particlePairs.clear();
}

engine::Ref<ParticlePoolObject> ParticleManager::SpawnParticle(std::string_view id, engine::Vector3 position) {
    const auto entry = _particleDictionary.find(id);
    if (entry == _particleDictionary.end()) return {};
    return Spawn(*entry->second, position);
}

engine::Ref<ParticlePoolObject> ParticleManager::SpawnParticle(engine::Ref<engine::Template> source,
                                                               engine::Vector3 position) {
    // The map is keyed by id, so finding a template means going through its values.
    const auto holdsSource = [&](const auto& entry) { return entry.second == source; };
    if (!source || std::ranges::none_of(_particleDictionary, holdsSource)) return {};
    return Spawn(*source, position);
}

}  // namespace game
