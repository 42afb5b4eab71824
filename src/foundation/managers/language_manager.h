#pragma once

#include "foundation/core/singleton.h"

namespace game {

/// The game has one language, so there is nothing to manage.
class LanguageManager : public KelvoStudio::Singleton<LanguageManager> {};

}  // namespace game
