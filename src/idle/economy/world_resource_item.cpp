#include "idle/economy/world_resource_item.h"

#include "idle/economy/currency.h"
#include "idle/economy/resource_item.h"

namespace game {

const std::string& WorldResourceItem::Id() const { return item->currency->id; }

}  // namespace game
