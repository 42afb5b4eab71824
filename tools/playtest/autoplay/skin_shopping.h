#pragma once

#include "activity.h"

namespace game {
class SkinProduct;
}

namespace playtest {

/// Buys a skin that game currency pays for, once there is enough of it: opens the skin shop from the HUD, brings the
/// card into view and taps its price. A bought skin is worn at once. Skins that only the store sells are left alone.
class SkinShopping : public Activity {
public:
    std::optional<Move> Consider(const Sight& sight) override;

private:
    /// The card to buy, if any.
    static engine::Ref<game::SkinProduct> Choose();
};

}  // namespace playtest
