#pragma once

#include <functional>

#include "engine/world/asset.h"
#include "engine/world/scene_object.h"

namespace engine {

/// A recipe for a tree of scene objects. Its builder fills in a root that stays inactive until the builder is done.
class Template : public Asset {
public:
    using Builder = std::function<void(SceneObject& root)>;

    explicit Template(Builder build) : _build(std::move(build)) {}

    /// The template of this name, made at the first call.
    static Template& Define(std::string_view name, Builder build);

    /// A copy with its authored local pose, created and enabled inside the call unless it is inactive there.
    SceneObject& Instantiate(Transform* parent = nullptr);
    /// The same at a world pose.
    SceneObject& Instantiate(Vector3 position, Quaternion rotation = kIdentity, Transform* parent = nullptr);

    /// A copy that is never activated, for reading authored fields.
    SceneObject& Prototype();

private:
    SceneObject& BuildHeld(Scene* scene, Transform* parent);
    static SceneObject& Release(SceneObject& root);

    Builder _build;
    Ref<SceneObject> _prototype;
};

}  // namespace engine
