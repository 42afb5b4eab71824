/*
 * Creates character models and dresses them, by chance from an AppearanceAttributeGroup or with
 * the fixed items of a CustomAppearance. Both classes have one overload that instantiates the
 * template and one that dresses an existing model, and the first goes through the second.
 */
#include "idle/appearance/appearance_attribute_group.h"

#include "engine/engine.h"
#include "foundation/extensions/list_extensions.h"
#include "foundation/levels/level_extensions.h"
#include "foundation/transform_ids/transform_id_pair_handler.h"
#include "idle/appearance/character_customization.h"
#include "idle/characters/character_animator.h"

namespace game {

const AppearanceAttributeGroup& AppearanceAttributeGroup::Customization() const {
    // Only one step is taken: a dependency of the dependency group is not followed. hasDependency
    // requires dependencyAttributeGroup to be set.
    return hasDependency && LevelExtensions::IsUnlocked(SceneType::Dig2) ? *dependencyAttributeGroup : *this;
}

CharacterCustomization& AppearanceAttributeGroup::GetCustomCustomization(engine::Transform* parent) const {
    auto& model = *characterCustomization->Instantiate(parent).GetComponent<CharacterCustomization>();
    GetCustomCustomization(model);
    // The animator and the equipped items come from this group even when the dependency group
    // chooses the parts; the overload for an existing model applies neither.
    if (overrideAnimator) model.ApplyAnimator(animator);
    if (!equipItems.empty()) model.characterAnimator->transformIdPairHandler->CreateItems(equipItems);
    return model;
}

void AppearanceAttributeGroup::GetCustomCustomization(CharacterCustomization& model) const {
    model.GetRandomCustomization(Customization());
}

game::AppearanceAttributeGroup& AppearanceAttributeHandler::AppearanceAttributeGroup() const {
    return *KelvoStudio::ListExtensions::RandomElement(attributeGroups);
}

CharacterCustomization& CustomAppearance::GetCustomCustomization() const {
    auto& model = *characterCustomization->Instantiate().GetComponent<CharacterCustomization>();
    GetCustomCustomization(model);
    return model;
}

void CustomAppearance::GetCustomCustomization(CharacterCustomization& model) const {
    model.GetCustomCustomization(attributeItems);
}

}  // namespace game
