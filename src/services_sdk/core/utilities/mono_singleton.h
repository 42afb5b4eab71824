#pragma once

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/world/scene_object.h"
#include "engine/world/world.h"

namespace OrbiskSDK {

/// Base of a component of which there is one. Unlike the game's singletons, it creates itself when first asked for.
template <class T>
class MonoSingleton : public engine::Component {
public:
    /// Empty only when the application is quitting and there is none left.
    static engine::Ref<T> Instance() {
        const std::lock_guard lock(_lock);
        if (_instance || IsQuitting()) return _instance;
        if (const engine::Ref<T> placed = engine::FindComponent<T>()) return placed;
        return engine::SceneObject::Create(engine::TypeName(typeid(T))).AddComponent<T>();
    }

    /// Whether an instance is registered. Unlike Instance, it creates none.
    static bool HasInstance() { return _instance != nullptr; }

protected:
    bool dontDestroy = true;

    bool IsRegistered() const { return _instance.GetHandle() == GetHandle(); }

    void OnCreate() override {
        if (IsRegistered()) return;
        if (_instance) {
            engine::Destroy(GetObject());
            engine::Log::Warning("Instance of {} already exists, not creating {}", engine::QualifiedTypeName(typeid(T)),
                                 GetObject().Name());
            return;
        }
        _instance = static_cast<T*>(this);
        if (dontDestroy) GetObject().SurviveLoads();
    }

private:
    static bool IsQuitting() { return !engine::World::Exists() || engine::World::Current().IsQuitting(); }

    inline static engine::Ref<T> _instance;
    // Recursive, because an instance may ask for itself while it is being created.
    inline static std::recursive_mutex _lock;
};

}  // namespace OrbiskSDK
