#pragma once

#include <string>
#include <string_view>

#include "engine/data/ordered_map.h"
#include "foundation/remote/remote_item_data.h"
#include "foundation/states/remote_state_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// When a one-time hint shows.
struct RemoteOnboardingData : BaseRemoteItem {
    RemoteStateData remoteStateData;

    void Fields(engine::FieldList& f);
};

class RemoteOnboardingCollection {
public:
    /// Null unless the hint is listed and enabled.
    const RemoteOnboardingData* TryGetOnboardingData(std::string_view id) const;
    void Fields(engine::FieldList& f);

private:
    engine::OrderedMap<std::string, RemoteOnboardingData> _onboardings;
};

}  // namespace game
