#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/world/asset.h"

namespace engine {
class Template;
struct Sprite;
}  // namespace engine

namespace game {

/// Base of every item definition.
class IdleItem : public engine::Asset {
public:
    /// The key under which the item's progress is saved.
    std::string id;
    std::shared_ptr<engine::Sprite> icon;
    engine::Ref<engine::Template> objectTemplate;
    std::string title;
};

}  // namespace game
