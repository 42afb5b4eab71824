/*
 * Finds remote button records and binds the fields to their names in the data.
 */
#include "presentation/buttons/remote_button_data.h"

#include "engine/data/json.h"
#include "foundation/remote/remote_manager.h"

namespace game {

const RemoteButtonData* RemoteButtonDataCollection::GetData(std::string_view id) const {
    const RemoteButtonData* button = buttons.Find(id);
    // Unknown and disabled records both give null, so callers need one test.
    return button && button->IsEnabled() ? button : nullptr;
}

bool UIDesignData::IsNewButtonDesignEnabled() { return RemoteManager::Config().uiDesignData.newButtonDesignEnabled; }

void RemoteButtonData::Fields(engine::FieldList& f) {
    // Without this call the inherited fields would not be listed.
    DeviceBasedRemoteItem::Fields(f);
    f("description", description);
}

void RemoteButtonDataCollection::Fields(engine::FieldList& f) { f("buttons", buttons); }

void UIDesignData::Fields(engine::FieldList& f) { f("newButtonDesignEnabled", newButtonDesignEnabled); }

}  // namespace game
