#pragma once

#include <string>

namespace engine {

/// A random GUID in its 36-character form. It does not draw from the game's seeded generator.
std::string NewGuid();

/// Letters and digits from the system's secure generator, for passwords and keys.
std::string NewSecret(size_t length);

}  // namespace engine
