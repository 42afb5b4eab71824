#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fault.h"
#include "engine/world/layers.h"
#include "engine/world/transform.h"

namespace engine {

class Scene;
class Template;

/// A node of a scene: a name, a transform and components. The world owns it; keep a Ref to it, not a pointer.
class SceneObject final : public Object, public ComponentLookup {
public:
    /// A new root of the active scene. Make it inactive to set components' fields before they are created.
    static SceneObject& Create(std::string name, bool active = true);

    /// The first active object with this name or tag in any loaded scene.
    static Ref<SceneObject> Find(std::string_view name);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    SceneObject& AddChild(std::string name, Vector3 localPosition = kZero, Vector3 localAngles = kZero);

    /// On an active object the component is created and enabled inside this call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayer(std::string_view name) { SetLayer(Layers::Named(name)); }
    /// The names from the root down, joined by '/'.
    std::string Path() const;

    Transform& GetTransform() const { return *_transform; }
    Ref<SceneObject> Parent() const;
    /// The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Scene& GetScene() const;
    /// The template that this object is the root of a copy of, if any.
    Ref<Template> Source() const { return _source; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Keeps this object's whole tree through single scene loads.
    void SurviveLoads();
    /// True from Destroy until the object is gone.
    bool IsBeingDestroyed() const { return _condemned; }

    /// Calls an operation by name on this object's components, and answers whether one knew it.
    bool SendMessage(std::string_view name, const std::string& argument = {});

    /// Delivers one of the Callbacks to each created component, for as long as the object stays active.
    template <class... Params, class... Args>
    void Send(void (Component::*callback)(Params...), Args&&... args) {
        for (size_t i = 1; i < _components.size() && _activeInHierarchy; ++i) {
            Component& component = *_components[i];
            if (component._created) Guarded(&component, [&] { (component.*callback)(args...); });
        }
    }

    /// Calls visit(SceneObject&) for this object and all below it, depth first. It must not change the tree.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (Transform* child : _transform->Children()) child->GetObject().ForEachInTree(visit);
    }

    std::string LogName() const override { return Path(); }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Template;
    friend class Transform;

    SceneObject(std::string name, Scene* scene, Transform* parent, bool active);
    ~SceneObject() override = default;

    void Adopt(Component* component);
    bool ShouldBeActive() const;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    /// Set for roots only.
    Scene* _scene = nullptr;
    Ref<Template> _source;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    /// Held objects stay inactive whatever their own flag says: while being built, and once being destroyed.
    bool _held = false;
    bool _condemned = false;
};

/// Destroys an object and its children at the end of the frame, or of the first frame after a scaled delay.
void Destroy(SceneObject& object, float delay = 0);

}  // namespace engine
