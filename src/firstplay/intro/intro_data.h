#pragma once

#include "foundation/remote/remote_item_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// Whether the story intro plays, and whether it goes on by itself.
struct IntroData : BaseRemoteItem {
    bool autoSkipEnabled = false;
    float autoSkipDuration = 0;

    bool AutoSkipEnabled() const { return autoSkipEnabled && autoSkipDuration > 0.5f; }
    void Fields(engine::FieldList& f);
};

}  // namespace game
