#pragma once

#include "idle/economy/idle_item.h"

namespace game {

/// Anything that is counted: money, gold and keys as well as carried goods. A currency is identified by its asset.
class Currency : public IdleItem {
public:
    bool economyCurrency = false;
};

}  // namespace game
