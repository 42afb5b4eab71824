#pragma once

#include "engine/world/component.h"
#include "foundation/ids/id_holder.h"

namespace game {

/// The definition of one product.
class IAPProductItem : public IdHolder {};

/// One card of the shop.
class IAPShopProduct : public engine::Component {
public:
    inline static engine::Event<IAPShopProduct&> OnPurchased;

    // Authored.
    engine::Ref<IAPProductItem> item;
};

}  // namespace game
