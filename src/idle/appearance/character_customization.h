#pragma once

#include <memory>

#include "engine/world/component.h"
#include "idle/appearance/appearance_attribute_item.h"

namespace engine {
class AnimatorController;
}

namespace game {

class AppearanceAttributeGroup;
class BaseAnimationEffect;
class CharacterAnimator;
class ObjectIdPairHandler;
class SkinController;

/// An item, and the part of the model that shows it.
struct AppearancePair {
    engine::Ref<AppearanceAttributeItem> appearanceAttribute;
    engine::Ref<engine::SceneObject> model;
};

/// The root of a character model. It carries every part that it could wear; dressing it destroys those not chosen, so
/// it can be dressed only once.
class CharacterCustomization : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> bodyPoint;
    engine::Ref<CharacterAnimator> characterAnimator;
    /// Optional.
    engine::Ref<SkinController> skinController;
    engine::Ref<ObjectIdPairHandler> objectIdPairHandler;
    std::vector<engine::Ref<BaseAnimationEffect>> effects;
    std::vector<AppearancePair> pairs;

    void GetRandomCustomization(const AppearanceAttributeGroup& group);
    void GetCustomCustomization(const AppearanceItems& items) { CustomizePairs(items); }
    /// The name of the first kept part that is a body.
    bool GetBodyType(std::string& id) const;
    void ApplyAnimator(std::shared_ptr<const engine::AnimatorController> controller);

private:
    void CustomizePairs(const AppearanceItems& items);

    std::vector<engine::Ref<engine::SceneObject>> _items;
};

}  // namespace game
