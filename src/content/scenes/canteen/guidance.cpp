// The canteen's tutorial.

#include "content/scenes/canteen/canteen.h"

namespace content {

void AddCanteenGuidance(CanteenLevel& /*canteen*/) {}

}  // namespace content
