#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/world/asset.h"

namespace game {

class IAPProductItem;

/// Lists every product of the shop.
class IAPSettings : public engine::Asset {
public:
    std::vector<engine::Ref<IAPProductItem>> iapProductItems;
};

}  // namespace game
