#pragma once

#include <memory>
#include <string>

#include "engine/data/json.h"
#include "foundation/core/singleton.h"
#include "foundation/remote/prison_remote_config.h"

namespace game {

/// Holds the remote configuration in force: the built-in defaults, until the SDK has fetched one.
class RemoteManager : public KelvoStudio::Singleton<RemoteManager> {
public:
    static PrisonRemoteConfig& Config();
    /// Null puts the defaults back.
    static void SetConfig(std::shared_ptr<PrisonRemoteConfig> config) { _config = std::move(config); }

    /// Tells the SDK which class to fill. Call it before the SDK starts.
    static void LoadRemote();
    /// Takes over what the SDK has fetched.
    static void Init();

    /// Reads one parameter straight from the service. When it is absent or does not fit, the value is a default one.
    template <class T>
    static bool TryGetRemoteObject(const std::string& key, T& value) {
        value = T();
        return TryReadParameter(key, engine::JsonSlot::Of(value));
    }

private:
    static bool TryReadParameter(const std::string& key, engine::JsonSlot value);

    inline static std::shared_ptr<PrisonRemoteConfig> _config;
};

}  // namespace game
