#pragma once

#include <memory>
#include <vector>

#include "presentation/effects/transform_effects.h"

namespace engine {
struct Mesh;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class CastShadowEffect : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<engine::Renderer> myRenderer;

    /// Takes the renderer on its own object.
    void GetRefs();
    void PlayEffect() override;
    void ResetEffect() override;
};

/// Fades one material of a renderer to the `vector.x` of the data.
class MaterialFadeEffect : public ToggleableTweenEffect {
public:
    // Authored.
    engine::Ref<engine::Renderer> targetRenderer;
    int index = 0;

    void RunTween(const TweenVectorData& data) override;
};

class MeshRandomizerEffect : public BaseAnimationEffect {
public:
    // Authored.
    engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
    std::shared_ptr<engine::Mesh> defaultMesh;
    std::vector<std::shared_ptr<engine::Mesh>> meshes;

    void PlayEffect() override;
    void ResetEffect() override;
};

}  // namespace game
