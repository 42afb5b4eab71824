#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/type_name.h"
#include "services_sdk/core/utilities/orbisk_logger.h"
#include "services_sdk/core/utilities/utils.h"
#include "services_sdk/modules/remote_config_data.h"

namespace OrbiskSDK {

/// Holds the game's typed configuration without the SDK knowing its class.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// Never null: the built-in defaults until something is set.
    virtual std::shared_ptr<RemoteConfigData> Configs() = 0;
    virtual void SetConfigs(std::shared_ptr<RemoteConfigData> configs) = 0;
    /// Replaces the configuration with a new one read from these values. When one does not fit, it throws and the
    /// old configuration stays.
    virtual void Set(const Dictionary& dictionary) = 0;
    virtual Dictionary ToDictionary() = 0;
};

template <class T>
class RemoteConfig : public IRemoteConfig {
public:
    std::shared_ptr<RemoteConfigData> Configs() override {
        if (!_configs) _configs = std::make_shared<T>();
        return _configs;
    }

    void SetConfigs(std::shared_ptr<RemoteConfigData> configs) override { _configs = std::move(configs); }

    void Set(const Dictionary& dictionary) override {
        try {
            auto configs = std::make_shared<T>();
            engine::FromJsonInto(engine::ToJson(dictionary), *configs, kDefaultJsonForm);
            _configs = std::move(configs);
        } catch (const std::exception& exception) {
            OrbiskLogger::LogException(exception);
            throw;
        }
    }

    Dictionary ToDictionary() override {
        try {
            return Utils::ToDictionary(dynamic_cast<const T&>(*Configs()));
        } catch (const std::exception& exception) {
            OrbiskLogger::LogException(exception);
            throw;
        }
    }

private:
    std::shared_ptr<RemoteConfigData> _configs;
};

/// Names a configuration class at run time. A default one names none.
struct RemoteConfigClass {
    std::string name;
    std::function<std::unique_ptr<IRemoteConfig>()> createHolder;

    template <class T>
    static RemoteConfigClass Of() {
        return {engine::QualifiedTypeName(typeid(T)), [] { return std::make_unique<RemoteConfig<T>>(); }};
    }
};

}  // namespace OrbiskSDK
