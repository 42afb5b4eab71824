#include "foundation/camera/camera_render_texture_container.h"

#include "engine/engine.h"
#include "foundation/extensions/transform_extensions.h"

namespace game {

void CameraRenderTextureContainer::OnEnable() {
    CameraRenderTextureHandler::OnRenderTextureCalled.Add(this, &CameraRenderTextureContainer::OnRenderTextureCalled);
}

void CameraRenderTextureContainer::OnDisable() {
    CameraRenderTextureHandler::OnRenderTextureCalled.Remove(this,
                                                             &CameraRenderTextureContainer::OnRenderTextureCalled);
}

void CameraRenderTextureContainer::OnRenderTextureCalled(const std::string& targetId, engine::SceneObject& obj) {
    if (targetId != id) return;
    engine::SceneObject& copy = obj.Source()->Instantiate();
    copy.ForEachInTree([this](engine::SceneObject& part) { part.SetLayer(layerMaskId); });
    TransformExtensions::FitTo(copy.GetTransform(), *parent);
    CameraRenderTextureHandler::OnRenderObjectCreated.Raise(id, copy);
}

}  // namespace game
