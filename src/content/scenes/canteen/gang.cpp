// The gang members who work beside the player.

#include "content/scenes/canteen/canteen.h"
#include "content/scenes/canteen/canteen_plan.h"

namespace content {

void AddCanteenGang(CanteenLevel& /*canteen*/) {}

}  // namespace content
