#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "foundation/remote/remote_config_parser.h"

namespace engine {
class FieldList;
}

namespace KelvoStudio {

struct NotificationMessage {
    std::string title;
    std::string body;

    void Fields(engine::FieldList& f);
};

/// The arcade-idle framework's remote values.
struct RemoteConfig {
    std::vector<NotificationMessage> notificationMessages;
    IdleRemoteItems buildings;
    IdleRemoteItems characters;

    /// Starts with the default notification.
    RemoteConfig();
    void Fields(engine::FieldList& f);
};

/// Holds the arcade-idle framework's remote values. They stay at their defaults unless Initialize is called.
class RemoteConfigData {
public:
    inline static const NotificationMessage DefaultNotificationMessage{"We miss you!",
                                                                       "Come and claim your money 🤑🤑🤑"};
    inline static bool isReady = false;
    inline static engine::Event<> OnReady;

    static RemoteConfig& Configs();
    static void SetConfigs(RemoteConfig configs) { Configs() = std::move(configs); }

    /// Announces that it is ready even when the parameters could not be read.
    static void Initialize(const RemoteParameters& remotes, const RemoteParameters& localJson = {});
};

}  // namespace KelvoStudio
