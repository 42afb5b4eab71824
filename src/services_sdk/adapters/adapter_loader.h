#pragma once

#include <string>
#include <typeindex>

#include "engine/data/ordered_map.h"
#include "services_sdk/adapters/adapter.h"

namespace OrbiskSDK {

/// The installed adapters, each under its own interface, in the order of their registration.
class AdapterLoader {
public:
    using Registry = engine::OrderedMap<std::type_index, engine::Ref<IAdapter>>;

    /// Name the interface: AddAdapter<ISocialAdapter>(adapter). The first adapter under it stays.
    template <class T>
    static void AddAdapter(std::type_identity_t<T>& adapter) {
        Add(typeid(T), adapter);
    }

    /// Empty when none is registered, or when it has destroyed itself.
    template <class T>
    static engine::Ref<T> GetAdapter() {
        const engine::Ref<IAdapter>* adapter = _adapters.Find(std::type_index(typeid(T)));
        return adapter ? adapter->As<T>() : nullptr;
    }

    static const Registry& Adapters() { return _adapters; }

    /// What every loader does: creates the adapter, names its object and registers it under its interface.
    template <class Interface, class Adapter>
    static void Install(const std::string& objectName) {
        const engine::Ref<Adapter> adapter = Adapter::Instance();
        adapter->GetObject().SetName(objectName);
        AddAdapter<Interface>(*adapter);
    }

private:
    static void Add(std::type_index interface, IAdapter& adapter);

    inline static Registry _adapters;
};

}  // namespace OrbiskSDK
