#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

namespace detail {

[[noreturn]] void ThrowDeadRef(bool wasNeverSet);

/// The Object behind a pointer, which may be to one of its interfaces; null for a plain class.
template <class T>
const Object* AsObject(const T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return pointer;
    } else if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const Object*>(pointer);
    } else {
        return nullptr;
    }
}

}  // namespace detail

/// A weak handle to an Object, or to an interface of one. It tests false once its target is destroyed, and
/// using it then throws. T may be incomplete wherever the Ref is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* target) : _target(target) {
        if (const Object* object = detail::AsObject(target)) _handle = object->GetHandle();
    }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& target) : Ref(&target) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _target(other.Get()), _handle(other.GetHandle()) {}

    /// The target, or null. Do not keep the pointer across a frame.
    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!_handle.IsAlive()) detail::ThrowDeadRef(_handle.IsEmpty());
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same target as another of its classes; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle GetHandle() const { return _handle; }

    /// Refs compare by identity, also after their target has died, so they are safe as keys.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _handle == other.GetHandle();
    }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }
    bool operator==(std::nullptr_t) const { return !_handle.IsAlive(); }
    bool operator<(const Ref& other) const {
        return _handle.slot != other._handle.slot ? _handle.slot < other._handle.slot
                                                  : _handle.generation < other._handle.generation;
    }

private:
    T* _target = nullptr;
    Handle _handle;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const noexcept { return ref.GetHandle().slot; }
};
