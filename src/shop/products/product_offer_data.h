#pragma once

#include <optional>

#include "foundation/remote/remote_item_data.h"
#include "foundation/states/remote_state_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// When the premium pack's offer comes up. Delays are in seconds.
struct PremiumPackOfferData : BaseRemoteItem {
    float showDelay = 0;
    bool showAfterFirstInter = false;
    float showAfterFirstInterDelay = 0;
    bool showAfterIapPurchase = false;
    float showAfterIapPurchaseDelay = 0;
    /// Without a group, its conditions never hold.
    std::optional<RemoteStateData> activityData;

    void Fields(engine::FieldList& f);
};

/// For either version of the machine pack's offer.
struct MachinePackOfferData : BaseRemoteItem {
    float showDelay = 0;
    /// Without a group, its conditions never hold.
    RemoteStateData activityData;

    void Fields(engine::FieldList& f);
};

struct CurrencyBundleOfferData : BaseRemoteItem {
    float showDelay = 0;

    void Fields(engine::FieldList& f);
};

}  // namespace game
