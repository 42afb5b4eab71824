/*
 * Logs the adapter's concrete type and order, then files it by interface, where TryAdd leaves an
 * earlier entry in place.
 */
#include "services_sdk/adapters/adapter_loader.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "services_sdk/core/utilities/orbisk_logger.h"

namespace OrbiskSDK {

void AdapterLoader::Add(std::type_index interface, IAdapter& adapter) {
    OrbiskLogger::Log(fmt::format("Loaded adapter: {} order {}", engine::TypeName(typeid(adapter)), adapter.Order()),
                      "Adapters");
    _adapters.TryAdd(interface, &adapter);
}

}  // namespace OrbiskSDK
