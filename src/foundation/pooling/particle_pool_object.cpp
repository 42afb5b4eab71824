/*
 * Starts the effect and at once asks for its return after the particle system's duration.
 */
#include "foundation/pooling/particle_pool_object.h"

#include "engine/render/particle_system.h"
#include "foundation/pooling/object_pools.h"

namespace game {

void ParticlePoolObject::Play() {
    particle->Play();
    ObjectPools::DestroyObject(*this, particle->duration);
}

}  // namespace game
