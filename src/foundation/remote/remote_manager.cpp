/*
 * Hands out one shared configuration, made with its defaults on first use and replaced by Init
 * once the SDK has fetched another.
 */
#include "foundation/remote/remote_manager.h"

#include "platform/analytics/remote_values.h"
#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/core/orbisk.h"

namespace game {

PrisonRemoteConfig& RemoteManager::Config() {
    if (!_config) _config = std::make_shared<PrisonRemoteConfig>();
    // SetConfig lets go of this object, so do not keep the reference across a call to it.
    return *_config;
}

void RemoteManager::LoadRemote() {
    if (const auto adapter = OrbiskSDK::Orbisk::AnalyticsAdapter()) adapter->SetRemoteConfigClass<PrisonRemoteConfig>();
}

void RemoteManager::Init() {
    const auto adapter = OrbiskSDK::Orbisk::AnalyticsAdapter();
    // Without an adapter or a fetched configuration, the one in force stays.
    if (auto fetched = adapter ? adapter->GetRemoteConfigs<PrisonRemoteConfig>() : nullptr)
        SetConfig(std::move(fetched));
}

bool RemoteManager::TryReadParameter(const std::string& key, engine::JsonSlot value) {
    const std::optional<std::string> text = platform::RemoteValues::Get().Value(key);
    if (!text) return false;
    try {
        value.Replace(engine::JsonReader::Parse(*text, engine::JsonForm::SnakeCase));
        return true;
    } catch (const engine::JsonError&) {
        return false;
    }
}

}  // namespace game
