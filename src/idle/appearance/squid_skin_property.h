#pragma once

namespace game {

/// Which themed skin a character wears once the product that brings it is owned. Custom goes by its body type.
enum class SquidSkinProperty { None, Custom, Man, Woman };

}  // namespace game
