#pragma once

#include <string>

#include "engine/render/particle_system.h"

namespace game {

/// Base of the components that change how one particle system looks without a material of its own.
class ParticleMaterialPropertyBlockSetter : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::ParticleSystem> particle;

protected:
    engine::MaterialProperties& PropertyBlock() const { return particle->overrides; }
};

class ParticleTextureSetter : public ParticleMaterialPropertyBlockSetter {
public:
    // Authored.
    std::string textureId = "_MainTex";
    engine::TexturePtr texture;

    void ChangeParticleTexture() { PropertyBlock().SetTexture(textureId, texture); }

private:
    void OnStart() override { ChangeParticleTexture(); }
};

}  // namespace game
