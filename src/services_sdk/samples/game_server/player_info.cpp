/*
 * Fills the player panel from the shared user and sends edits back. Setup must come before
 * UpdateUser, which sends nothing without a user or an adapter. A picked avatar goes into the user
 * object itself, from where UpdateUser takes it.
 */
#include "services_sdk/samples/game_server/player_info.h"

#include "engine/ui/text_field.h"
#include "services_sdk/core/orbisk.h"
#include "services_sdk/samples/game_server/scroll_data_source.h"

namespace OrbiskSDK::Samples::Scripts::GameServer {

void PlayerInfo::OnCreate() { loadingObject->SetActive(false); }

void PlayerInfo::Setup(std::shared_ptr<server::User> user) {
    _user = std::move(user);
    if (!_user) return;
    Write(txtId, _user->Id);
    Write(txtDeviceId, _user->Devices.empty() ? "" : _user->Devices.front());
    // Without a display name the username stands in, and an unedited update then sends it as the
    // display name.
    txDisplayName->SetText(_user->DisplayName.value_or(_user->Username));
    txtFieldAvatar->SetText(_user->AvatarUrl);
}

void PlayerInfo::SetAvatar(const std::string& avatarUrl) {
    if (_user) _user->AvatarUrl = avatarUrl;
    txtFieldAvatar->SetText(avatarUrl);
}

void PlayerInfo::UpdateUser() {
    OrbiskLogger::Log("UpdateUser");
    const auto adapter = Orbisk::GameServerAdapter();
    if (!adapter || !_user) return;

    loadingObject->SetActive(true);
    WhenDone(this, adapter->UpdateUser(_user->Username, txDisplayName->Text(), _user->AvatarUrl, {}),
             [this](const auto& update) {
                 // Reading Error() lets the step go on to hide the indicator after a failure too;
                 // Result() would throw and skip that.
                 if (!update.Succeeded()) OrbiskLogger::Log(update.Error());
                 loadingObject->SetActive(false);
             });
}

}  // namespace OrbiskSDK::Samples::Scripts::GameServer
