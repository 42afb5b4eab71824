/*
 * Builds scene objects, finds them and decides whether they are active. The constructor ties an
 * object to its transform and its place among its siblings; later changes of state go through
 * Lifecycle, which refreshes the object or syncs a new component. Only a root stores its scene, so
 * the objects below find it by climbing to the root.
 */
#include "engine/world/scene_object.h"

#include <stdexcept>

#include "engine/world/lifecycle.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Matches come in the order of scenes, then roots, then depth first, and First takes the earliest.
// Prototypes are not met, as their scene is not in Loaded.
std::vector<Ref<SceneObject>> FindActive(const std::string& (SceneObject::*property)() const, std::string_view value) {
    std::vector<Ref<SceneObject>> found;
    for (const auto& scene : Scenes::Loaded()) {
        for (Transform* root : scene->Roots()) {
            root->GetObject().ForEachInTree([&](SceneObject& object) {
                if (object.ActiveInHierarchy() && (object.*property)() == value) found.emplace_back(object);
            });
        }
    }
    return found;
}

Ref<SceneObject> First(const std::vector<Ref<SceneObject>>& objects) {
    return objects.empty() ? Ref<SceneObject>() : objects[0];
}

}  // namespace

SceneObject::SceneObject(std::string name, Scene* scene, Transform* parent, bool active)
    : _name(std::move(name)), _scene(parent ? nullptr : scene), _activeSelf(active) {
    _object = this;
    _transform = new Transform;
    _transform->_object = this;
    _components.emplace_back(_transform);
    // Needs _object and _scene set, as a root finds its sibling list through them. ShouldBeActive
    // in turn needs the parent that is set here.
    _transform->Attach(parent);
    _activeInHierarchy = ShouldBeActive();
}

SceneObject& SceneObject::Create(std::string name, bool active) {
    return *new SceneObject(std::move(name), &Scenes::Active(), nullptr, active);
}

Ref<SceneObject> SceneObject::Find(std::string_view name) { return First(FindActive(&SceneObject::Name, name)); }
Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) { return First(FindAllWithTag(tag)); }
std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
    return FindActive(&SceneObject::Tag, tag);
}

SceneObject& SceneObject::AddChild(std::string name, Vector3 localPosition, Vector3 localAngles) {
    SceneObject& child = *new SceneObject(std::move(name), nullptr, _transform, true);
    child._transform->SetLocalPose(localPosition, Euler(localAngles), kOne);
    return child;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) throw std::out_of_range("a layer is a number from 0 to 31");
    _layer = layer;
}

std::string SceneObject::Path() const { return _transform->_parent ? Parent()->Path() + '/' + _name : _name; }

Ref<SceneObject> SceneObject::Parent() const {
    return _transform->_parent ? &_transform->_parent->GetObject() : nullptr;
}

Scene& SceneObject::GetScene() const { return *_transform->Root().GetObject()._scene; }

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    _activeSelf = active;
    _transform->NoteTreeChange();
    World::Get<Lifecycle>().Refresh(*this);
}

void SceneObject::SurviveLoads() {
    SceneObject& root = _transform->Root().GetObject();
    // Moving now would put the root in a scene that is not dormant, where a refresh could activate
    // it half built. Open moves it later.
    if (root._scene->_dormant) return root._scene->_survivors.push_back(root);
    Scene& survivors = World::Get<Scenes>().Survivors();
    if (root._scene == &survivors) return;
    // Detach finds the old list through _scene and Attach the new one, so the field changes
    // between them.
    root._transform->Detach();
    root._scene = &survivors;
    root._transform->Attach(nullptr);
}

bool SceneObject::SendMessage(std::string_view name, const std::string& argument) {
    bool known = false;
    // The size and the active flag are read anew each time, as a handler may add components or
    // deactivate the object. A component that knows the name does not end the loop.
    for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
        Component& component = *_components[i];
        if (component._created) Guarded(&component, [&] { known |= component.OnMessage(name, argument); });
    }
    return known;
}

void SceneObject::Adopt(Component* component) {
    component->_object = this;
    _components.emplace_back(component);
    _transform->NoteTreeChange();
    if (_activeInHierarchy) World::Get<Lifecycle>().Sync(*component);
}

bool SceneObject::ShouldBeActive() const {
    if (!_activeSelf || _held) return false;
    // Relies on the parent's stored flag, so a parent must be up to date before its children are
    // asked.
    return _transform->_parent ? _transform->_parent->GetObject()._activeInHierarchy : !_scene->_dormant;
}

void Destroy(SceneObject& object, float delay) { World::Get<Lifecycle>().Condemn(object, delay); }

}  // namespace engine
