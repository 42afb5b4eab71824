#pragma once

#include <memory>

#include "engine/world/component.h"
#include "idle/appearance/appearance_attribute_item.h"

namespace engine {
class AnimatorController;
class Template;
}  // namespace engine

namespace game {

class CharacterCustomization;

/// How likely a kind of part is, and the items to choose it from.
struct AppearanceRatioGroup {
    static constexpr int kAlways = 10;

    AppearanceAttribute appearanceAttribute = AppearanceAttribute::Body;
    AppearanceItems attributeItems;
    /// 0 never, kAlways always; between them a chance of this many in 11.
    int ratio = 0;
};

/// The rules by which one kind of character is dressed at random.
class AppearanceAttributeGroup : public engine::Asset {
public:
    std::string id;
    /// With it, the dependency group chooses the parts once the second prison is unlocked.
    bool hasDependency = false;
    engine::Ref<AppearanceAttributeGroup> dependencyAttributeGroup;
    bool overrideAnimator = false;
    std::shared_ptr<const engine::AnimatorController> animator;
    /// The template of a model, with a CharacterCustomization on its root.
    engine::Ref<engine::Template> characterCustomization;
    std::vector<AppearanceRatioGroup> ratioGroups;
    /// The ids of items that are created on the model's anchors.
    std::vector<std::string> equipItems;

    /// The group that chooses the parts now.
    const AppearanceAttributeGroup& Customization() const;

    /// A new dressed model; a root of the scene when there is no parent.
    CharacterCustomization& GetCustomCustomization(engine::Transform* parent = nullptr) const;
    /// Dresses a model that exists.
    void GetCustomCustomization(CharacterCustomization& model) const;
};

/// Offers one of several groups.
class AppearanceAttributeHandler : public engine::Component {
public:
    // Authored; at least one.
    std::vector<engine::Ref<game::AppearanceAttributeGroup>> attributeGroups;

    /// Drawn anew at each call.
    game::AppearanceAttributeGroup& AppearanceAttributeGroup() const;
};

/// A look that is always the same.
class CustomAppearance : public engine::Asset {
public:
    AppearanceItems attributeItems;
    /// The template of a model, with a CharacterCustomization on its root.
    engine::Ref<engine::Template> characterCustomization;

    CharacterCustomization& GetCustomCustomization() const;
    void GetCustomCustomization(CharacterCustomization& model) const;
};

}  // namespace game
