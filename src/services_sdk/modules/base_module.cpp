/*
 * Parents a module's object to the core's transform when the core exists, and otherwise leaves it
 * where it is.
 */
#include "services_sdk/modules/base_module.h"

#include "services_sdk/core/orbisk_core.h"

namespace OrbiskSDK {

void AttachToCore(engine::SceneObject& module) {
    if (const engine::Ref<OrbiskCore> core = OrbiskCore::Instance())
        module.GetTransform().SetParent(&core->GetTransform());
}

}  // namespace OrbiskSDK
