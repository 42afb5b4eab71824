#include "foundation/camera/camera_render_texture_container.h"

#include "engine/engine.h"
#include "foundation/extensions/transform_extensions.h"

namespace game {
namespace {

/// A copy made from the template starts as the template left it, while the model has since been dressed: its parts
/// were switched on and off as it was given a look. The copy takes the same parts, found by name and order.
void MatchActivity(const engine::SceneObject& original, engine::SceneObject& copy) {
    copy.SetActive(original.ActiveSelf());
    const auto& from = original.GetTransform().Children();
    const auto& to = copy.GetTransform().Children();
    for (size_t i = 0, j = 0; i < from.size() && j < to.size(); ++i) {
        const engine::SceneObject& part = from[i]->GetObject();
        // Parts added to the model at run time have no counterpart in the copy.
        size_t match = j;
        while (match < to.size() && to[match]->GetObject().Name() != part.Name()) ++match;
        if (match == to.size()) continue;
        MatchActivity(part, to[match]->GetObject());
        j = match + 1;
    }
}

}  // namespace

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
    MatchActivity(obj, copy);
    copy.ForEachInTree([this](engine::SceneObject& part) { part.SetLayer(layerMaskId); });
    TransformExtensions::FitTo(copy.GetTransform(), *parent);
    CameraRenderTextureHandler::OnRenderObjectCreated.Raise(id, copy);
}

}  // namespace game
