#include "content/game.h"

namespace content {

void InstallGame() {}

}  // namespace content
