#pragma once

#include <string>

#include "engine/world/component.h"

namespace game {

/// Where requests to show a model in the interface meet the containers that serve them, by id.
class CameraRenderTextureHandler : public engine::Component {
public:
    inline static engine::Event<const std::string&, engine::SceneObject&> OnRenderTextureCalled;
    inline static engine::Event<const std::string&, engine::SceneObject&> OnRenderObjectCreated;
};

/// Stands a copy of the requested model, which must come from a template, before a camera that draws into a texture.
class CameraRenderTextureContainer : public engine::Component {
public:
    // Authored.
    std::string id;
    /// The layer that the camera sees.
    std::string layerMaskId = "RenderTexture";
    engine::Ref<engine::Transform> parent;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRenderTextureCalled(const std::string& targetId, engine::SceneObject& obj);
};

}  // namespace game
