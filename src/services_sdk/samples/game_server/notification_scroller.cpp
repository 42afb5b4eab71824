/*
 * Shows one page of notifications and deletes single ones on request. ListNotifications loads the
 * page, SetCell fills a row and subscribes to its OnDelete event, and a press on the row's delete
 * button comes back to the scroller's OnDelete. Both requests need an adapter to be in place.
 */
#include "services_sdk/samples/game_server/notification_scroller.h"

#include "services_sdk/core/orbisk.h"
#include "services_sdk/core/utilities/utils.h"

namespace OrbiskSDK::Samples::Scripts::GameServer {

void NotificationCell::Configure(const server::Notification& item, int index) {
    CellItem::Configure(item, index);
    Write(txtId, item.Id);
    Write(txtSubject, item.Subject);
    Write(txtCreateDate, Utils::ToTimeAgo(item.CreateUtcTime()));
}

platform::Task<bool> NotificationScroller::ListNotifications() {
    const platform::Task<bool> result;
    Load(Orbisk::GameServerAdapter()->ListNotifications(Limit, {})).Then([result](const platform::Task<bool>& load) {
        // Load has already logged the error and set Failed, so a failure becomes a plain false
        // here.
        result.Complete(load.Succeeded());
    });
    return result;
}

void NotificationScroller::SetCell(engine::ListCell& cell, int index) {
    auto* notification = dynamic_cast<NotificationCell*>(&cell);
    if (!notification) return;
    notification->Delegate = this;
    // A cell is used again and again, and must hold the handler once.
    notification->OnDelete.Remove(this, &NotificationScroller::OnDelete);
    notification->OnDelete.Add(this, &NotificationScroller::OnDelete);
    notification->Configure(data.Notifications.at(index), index);
}

void NotificationScroller::OnDelete(NotificationCell& cell) {
    // Takes a copy of the id, as the cell may show another notification, or be gone, when the
    // answer comes.
    Orbisk::GameServerAdapter()->DeleteNotifications({cell.Item.Id}).Then([id = cell.Item.Id](const auto& deleted) {
        LogFailureOf([&] {
            if (deleted.Result()) OrbiskLogger::Log("Notification " + id + " is deleted successfully");
        });
    });
}

}  // namespace OrbiskSDK::Samples::Scripts::GameServer
