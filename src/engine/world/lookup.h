#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;
class SceneObject;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

namespace detail {

/// For one class searched for, where it lies in each class of component met so far. Within objects of one class a
/// base class or interface is always at the same distance from the component's own address, so a dynamic_cast, which
/// climbs the classes comparing their names, is made once for each class and its answer reused.
class CastTable {
public:
    static constexpr std::ptrdiff_t kNotFound = std::numeric_limits<std::ptrdiff_t>::min();

    /// The distance for this class, or nullptr if it has not been met.
    const std::ptrdiff_t* Find(const std::type_info* type) const {
        if (_slots.empty()) return nullptr;
        for (size_t i = Place(type);; i = (i + 1) & (_slots.size() - 1)) {
            const Slot& slot = _slots[i];
            if (slot.type == type) return &slot.offset;
            if (!slot.type) return nullptr;
        }
    }

    void Add(const std::type_info* type, std::ptrdiff_t offset);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };

    size_t Place(const std::type_info* type) const {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> _shift);
    }

    std::vector<Slot> _slots;
    size_t _used = 0;
    int _shift = 64;
};

/// As dynamic_cast<T*>, asked once for each class of component. C is the Component, left to the caller so that this
/// header can do without its definition.
template <class T, class C>
T* As(C* component) {
    // Searches run on the game's thread, but nothing here stops another from making one.
    thread_local CastTable table;
    const std::type_info* type = &typeid(*component);
    char* const address = reinterpret_cast<char*>(component);
    std::ptrdiff_t offset;
    if (const std::ptrdiff_t* known = table.Find(type)) {
        offset = *known;
    } else {
        T* const cast = dynamic_cast<T*>(component);
        offset = cast ? reinterpret_cast<char*>(cast) - address : CastTable::kNotFound;
        table.Add(type, offset);
    }
    return offset == CastTable::kNotFound ? nullptr : reinterpret_cast<T*>(address + offset);
}

enum class Scope { Self, Parents, Children, World };

/// Shows components to a visitor until it answers true.
void VisitComponents(const SceneObject* from, Scope scope, Inactive inactive, bool (*visit)(Component*, void*),
                     void* result);

template <class T>
Ref<T> FindFirst(const SceneObject* from, Scope scope, Inactive inactive) {
    T* found = nullptr;
    const auto visit = [](auto* component, void* result) {
        return (*static_cast<T**>(result) = As<T>(component)) != nullptr;
    };
    VisitComponents(from, scope, inactive, visit, &found);
    return found;
}

template <class T>
std::vector<Ref<T>> FindAll(const SceneObject* from, Scope scope, Inactive inactive) {
    std::vector<Ref<T>> found;
    const auto visit = [](auto* component, void* result) {
        if (T* match = As<T>(component)) static_cast<std::vector<Ref<T>>*>(result)->emplace_back(match);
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
