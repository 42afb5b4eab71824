#pragma once

#include "services_sdk/adapters/game_server/game_server_adapter.h"
#include "services_sdk/samples/game_server/scroll_data_source.h"

namespace OrbiskSDK::Samples::Scripts::GameServer {

class NotificationCell : public CellItem<server::Notification> {
public:
    engine::Event<NotificationCell&> OnDelete;

    // Authored.
    engine::Ref<engine::Label> txtId, txtSubject, txtCreateDate;

    void Configure(const server::Notification& item, int index) override;
    void OnDeleteClick() { OnDelete.Raise(*this); }
};

/// The first page of the player's notifications.
class NotificationScroller : public ScrollDataSource<server::NotificationList>,
                             public ICellDelegate<CellItem<server::Notification>> {
public:
    static constexpr int Limit = 100;

    /// Never fails: it gives false when the page could not be loaded.
    platform::Task<bool> ListNotifications();
    /// The row stays until the next load.
    void OnDelete(NotificationCell& cell);

    int GetItemCount() override { return static_cast<int>(data.Notifications.size()); }
    void SetCell(engine::ListCell& cell, int index) override;
};

}  // namespace OrbiskSDK::Samples::Scripts::GameServer
