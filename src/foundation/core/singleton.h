#pragma once

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/world/scene_object.h"
#include "engine/world/world.h"

namespace KelvoStudio {

/// Base of the managers: one live instance of T, which by default outlasts scene loads.
template <class T>
class Singleton : public engine::Component {
public:
    // Authored.
    bool dontDestroy = true;

    /// The registered instance, or else the first in any scene. Logs an error when there is none.
    static engine::Ref<T> Instance() {
        const std::lock_guard lock(InstanceLock);
        if (!_instance && !IsQuitting()) {
            _instance = engine::FindComponent<T>();
            if (!_instance) {
                engine::Log::Error(
                    "Instance Not Found: no {} is in a loaded scene. Add it to the boot scene's managers "
                    "(content/scenes/boot.cpp), or to the scene that needs it; or ask HasInstance first where it may "
                    "be missing.",
                    engine::TypeName(typeid(T)));
            }
        }
        return _instance;
    }

    /// Whether an instance is registered. Unlike Instance, it neither searches nor complains.
    static bool HasInstance() { return _instance != nullptr; }

protected:
    /// Runs at creation. Managers override it for their own waking up, and call this first.
    virtual void RegisterInstance() {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            if (dontDestroy) GetObject().SurviveLoads();
        } else if (_instance.GetHandle() != GetHandle()) {
            engine::Destroy(GetObject());
        }
    }

    void OnCreate() override { RegisterInstance(); }

private:
    // The world's, not the class's: a new world finds its managers again.
    static bool IsQuitting() { return engine::World::Exists() && engine::World::Current().IsQuitting(); }

    inline static engine::Ref<T> _instance;
    inline static std::mutex InstanceLock;
};

}  // namespace KelvoStudio
