#pragma once

#include "activity.h"

namespace game {
class SkinProduct;
}

namespace playtest {

/// Buys a skin that game currency pays for, once there is enough of it: opens the skin shop from the HUD, brings the
/// card into view and taps its price. A bought skin is worn at once. Skins that only the store sells are left alone.
/// It first opens the shop once to see what is on sale, and leaves a window over the shop to be answered first.
class SkinShopping : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    /// The card to buy, if any.
    static engine::Ref<game::SkinProduct> Choose();

    /// Whether the shop has been opened in this run.
    bool _hasLooked = false;
};

}  // namespace playtest
