/*
 * Runs a builder on a held root, so that its components wait until the tree is complete; Release
 * then lets Lifecycle activate it, while a prototype stays held.
 */
#include "engine/world/template.h"

#include "engine/world/lifecycle.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"

namespace engine {

Template& Template::Define(std::string_view name, Builder build) {
    // A known name keeps its first builder, and the new one is dropped.
    if (const Ref<Template> existing = Assets::Load<Template>(name)) return *existing;
    return Assets::Create<Template>(std::string(name), std::move(build));
}

SceneObject& Template::Instantiate(Transform* parent) { return Release(BuildHeld(&Scenes::Active(), parent)); }

SceneObject& Template::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) {
    SceneObject& root = BuildHeld(&Scenes::Active(), parent);
    root.GetTransform().SetPositionAndRotation(position, rotation);
    return Release(root);
}

SceneObject& Template::Prototype() {
    if (!_prototype) _prototype = BuildHeld(&World::Get<Scenes>()._prototypes, nullptr);
    return *_prototype;
}

SceneObject& Template::BuildHeld(Scene* scene, Transform* parent) {
    SceneObject& root = *new SceneObject(Name(), scene, parent, true);
    root._held = true;
    // The constructor may have set this under an active parent or scene, and Adopt would then sync
    // components before the builder had set their fields.
    root._activeInHierarchy = false;
    root._source = this;
    _build(root);
    return root;
}

SceneObject& Template::Release(SceneObject& root) {
    root._held = false;
    World::Get<Lifecycle>().Refresh(root);
    return root;
}

}  // namespace engine
