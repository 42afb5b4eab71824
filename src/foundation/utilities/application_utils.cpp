/*
 * Tracks whether the application is quitting and formats the details that identify an
 * installation. RunOnStart hooks Quit to the current world's quitting event.
 */
#include "foundation/utilities/application_utils.h"

#include <fmt/format.h>

#include "engine/world/world.h"
#include "platform/device/device.h"
#include "services_sdk/core/orbisk.h"

namespace game {

void ApplicationUtils::RunOnStart() {
    // The flag is static and would otherwise keep its value from an earlier run within the same
    // process.
    isQuitting = false;
    engine::World::Current().onQuitting.Add(&ApplicationUtils::Quit);
}

std::string ApplicationUtils::GetAppBulkInfo() {
    using OrbiskSDK::Orbisk;
    return fmt::format(
        "\n\n\n---DO NOT CHANGE INFO BELOW---\nGame Name: {}\nGame Version: {}({})\nOrbisk ID: {}\nIDFV: {}\n",
        platform::Application::kProductName, Orbisk::GetAppVersion(), Orbisk::GetAppBuildNumber(), Orbisk::OrbiskId(),
        Orbisk::VendorId());
}

}  // namespace game
