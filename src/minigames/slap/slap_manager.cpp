#include "minigames/slap/slap_manager.h"

namespace game {

// Bodies follow; declared first so that the slap screens can be built against them.

}  // namespace game
