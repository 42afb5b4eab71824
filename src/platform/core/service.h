#pragma once

namespace platform {

/// Base of an outside service's interface. The local layer, which T::Local() names, serves until a vendor's binding
/// is put in its place.
template <class T>
class Service {
public:
    virtual ~Service() = default;

    static T& Get() { return _bound ? *_bound : T::Local(); }
    /// Null goes back to the local layer.
    static void Bind(T* binding) { _bound = binding; }

private:
    inline static T* _bound = nullptr;
};

}  // namespace platform
