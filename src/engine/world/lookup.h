#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;
class SceneObject;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

namespace detail {

enum class Scope { Self, Parents, Children, World };

/// Shows components to a visitor until it answers true.
void VisitComponents(const SceneObject* from, Scope scope, Inactive inactive, bool (*visit)(Component*, void*),
                     void* result);

template <class T>
Ref<T> FindFirst(const SceneObject* from, Scope scope, Inactive inactive) {
    T* found = nullptr;
    const auto visit = [](auto* component, void* result) {
        return (*static_cast<T**>(result) = dynamic_cast<T*>(component)) != nullptr;
    };
    VisitComponents(from, scope, inactive, visit, &found);
    return found;
}

template <class T>
std::vector<Ref<T>> FindAll(const SceneObject* from, Scope scope, Inactive inactive) {
    std::vector<Ref<T>> found;
    const auto visit = [](auto* component, void* result) {
        if (T* match = dynamic_cast<T*>(component)) static_cast<std::vector<Ref<T>>*>(result)->emplace_back(match);
        return false;
    };
    VisitComponents(from, scope, inactive, visit, &found);
    return found;
}

}  // namespace detail

/// Look-ups by class, base class or interface, shared by scene objects and components. Searches of parents and
/// children begin with the object itself; children are searched depth first.
class ComponentLookup {
public:
    template <class T>
    Ref<T> GetComponent() const {
        return detail::FindFirst<T>(_object, detail::Scope::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return detail::FindAll<T>(_object, detail::Scope::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return detail::FindFirst<T>(_object, detail::Scope::Parents, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent() const {
        return detail::FindAll<T>(_object, detail::Scope::Parents, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return detail::FindFirst<T>(_object, detail::Scope::Children, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return detail::FindAll<T>(_object, detail::Scope::Children, inactive);
    }

protected:
    ~ComponentLookup() = default;

private:
    friend class Component;
    friend class SceneObject;

    SceneObject* _object = nullptr;
};

/// Searches every loaded scene. Too slow to call in each frame.
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    return detail::FindFirst<T>(nullptr, detail::Scope::World, inactive);
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    return detail::FindAll<T>(nullptr, detail::Scope::World, inactive);
}

}  // namespace engine
