#pragma once

#include "services_sdk/core/utilities/mono_singleton.h"

namespace OrbiskSDK {

/// Moves a module's object under the core's, which keeps it through scene loads.
void AttachToCore(engine::SceneObject& module);

/// Base of the SDK's feature modules.
template <class T>
class BaseModule : public MonoSingleton<T> {
protected:
    void OnCreate() override {
        AttachToCore(this->GetObject());
        this->dontDestroy = false;
        MonoSingleton<T>::OnCreate();
    }
};

}  // namespace OrbiskSDK
