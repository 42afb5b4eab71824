#pragma once

#include <string>
#include <vector>

#include "engine/world/asset.h"

namespace game {

/// The kinds of part that a look is made of.
enum class AppearanceAttribute { Body, Suit, Pant, Hair, Hat, Moustache, Glasses };

class CustomizableItem : public engine::Asset {
public:
    std::string id;
};

/// One part that a look may have.
class AppearanceAttributeItem : public CustomizableItem {
public:
    AppearanceAttribute appearanceAttribute = AppearanceAttribute::Body;
};

using AppearanceItems = std::vector<engine::Ref<AppearanceAttributeItem>>;

}  // namespace game
