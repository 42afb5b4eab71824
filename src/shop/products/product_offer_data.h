#pragma once

#include <optional>

#include "foundation/states/remote_state_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// When the pack offers come up. Delays are in seconds.
struct PremiumPackOfferData {
    float showDelay = 0;
    bool showAfterFirstInter = false;
    float showAfterFirstInterDelay = 0;
    bool showAfterIapPurchase = false;
    float showAfterIapPurchaseDelay = 0;
    std::optional<RemoteStateData> activityData;

    void Fields(engine::FieldList& f);
};

struct MachinePackOfferData {
    float showDelay = 0;
    RemoteStateData activityData;

    void Fields(engine::FieldList& f);
};

struct CurrencyBundleOfferData {
    float showDelay = 0;

    void Fields(engine::FieldList& f);
};

}  // namespace game
