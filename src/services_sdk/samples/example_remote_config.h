#pragma once

#include <memory>

#include "engine/data/json.h"
#include "services_sdk/modules/remote_config_data.h"

namespace OrbiskSDK::Samples::Scripts {

/// How a game adds its own values to the SDK's remote configuration.
class ExampleRemoteConfig : public RemoteConfigData {
public:
    int backgroundMusic = 1;

    void Fields(engine::FieldList& f) {
        RemoteConfigData::Fields(f);
        f("backgroundMusic", backgroundMusic);
    }
};

/// How a game keeps that configuration at hand.
class GameManager {
public:
    /// Null until the example screen has read it.
    inline static std::shared_ptr<ExampleRemoteConfig> RemoteConfigs;
};

}  // namespace OrbiskSDK::Samples::Scripts
