#pragma once

#include <memory>

#include "engine/world/component.h"
#include "services_sdk/adapters/game_server/game_server_adapter.h"

namespace engine {
class Label;
class TextField;
}  // namespace engine

namespace OrbiskSDK::Samples::Scripts::GameServer {

/// Shows the game server's user, and sends a new name and avatar.
class PlayerInfo : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Label> txtId;
    engine::Ref<engine::TextField> txDisplayName;
    engine::Ref<engine::Label> txtDeviceId;
    /// Only shown: the avatar that is sent is the one picked.
    engine::Ref<engine::TextField> txtFieldAvatar;
    engine::Ref<engine::SceneObject> loadingObject;

    void Setup(std::shared_ptr<server::User> user);
    void SetAvatar(const std::string& avatarUrl);
    void UpdateUser();

private:
    void OnCreate() override;

    std::shared_ptr<server::User> _user;
};

}  // namespace OrbiskSDK::Samples::Scripts::GameServer
