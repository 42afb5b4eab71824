/*
 * Maps notifications to named fields and keeps their content both as text and as a parsed
 * dictionary.
 */
#include "services_sdk/adapters/game_server/notifications.h"

#include "services_sdk/core/utilities/utils.h"

namespace OrbiskSDK::Core::Adapters::GameServer {

void Notification::SetContent(std::string content) {
    _content = std::move(content);
    // If the text does not parse, the dictionary of the previous content stays.
    ParseMetadata(_content, ContentDict);
}

engine::DateTime Notification::CreateUtcTime() const { return Utils::Parse(CreateTime).ToUtc(); }

void Notification::Fields(engine::FieldList& f) {
    f("Id", Id);
    f("Code", Code);
    f("Subject", Subject);
    f("SenderId", SenderId);
    f("Persistent", Persistent);
    f("CreateTime", CreateTime);
    f("Content", _content);
    // Reading fills only the text, so BundleId would find nothing without this step.
    if (f.IsReading()) SetContent(_content);
}

void NotificationList::Fields(engine::FieldList& f) {
    f("CacheableCursor", CacheableCursor);
    f("Notifications", Notifications);
}

}  // namespace OrbiskSDK::Core::Adapters::GameServer
