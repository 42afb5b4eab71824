/*
 * Fills the arcade-idle framework's shared configuration from the remote parameters and then
 * announces that it is ready. The notifications are read from the parameters as JSON, the
 * buildings and characters by their own parsers.
 */
#include "foundation/remote/remote_config_data.h"

#include "engine/core/log.h"
#include "engine/data/json.h"
#include "foundation/databases/json_converters.h"

namespace KelvoStudio {

RemoteConfig::RemoteConfig() : notificationMessages{RemoteConfigData::DefaultNotificationMessage} {}

void RemoteConfig::Fields(engine::FieldList& f) {
    const game::StringListConverter converter;
    f("notificationMessages", notificationMessages, {.key = "notificationMessages", .converter = &converter});
}

RemoteConfig& RemoteConfigData::Configs() {
    static RemoteConfig configs;
    return configs;
}

void RemoteConfigData::Initialize(const RemoteParameters& remotes, const RemoteParameters& /*localJson*/) {
    try {
        // Replaces the whole object, so the buildings and characters must be set after it. If a
        // parser throws, what was set before stays.
        SetConfigs(engine::FromJson<RemoteConfig>(engine::ToJson(remotes), engine::JsonForm::SnakeCase));
        Configs().buildings = BuildingConfigParser::Instance().Create(remotes);
        Configs().characters = CharacterConfigParser::Instance().Create(remotes);
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
    }
    // Set before the event, so that a listener that looks at it finds it true.
    isReady = true;
    engine::Log::Info("RemoteConfigData is ready.");
    OnReady.Raise();
}

void NotificationMessage::Fields(engine::FieldList& f) {
    f("title", title);
    f("body", body);
}

}  // namespace KelvoStudio
