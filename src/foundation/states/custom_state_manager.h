#pragma once

#include "foundation/core/singleton.h"

namespace game {

/// Marks the resident object that gathers the game's own flag invokers.
class CustomStateManager : public KelvoStudio::Singleton<CustomStateManager> {};

}  // namespace game
