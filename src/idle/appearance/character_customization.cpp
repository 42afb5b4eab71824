/*
 * Dresses a model by keeping the parts whose items were chosen and destroying the rest.
 * GetRandomCustomization rolls for each ratio group separately and draws one item from each that
 * succeeds; a fixed list skips the dice. Both end in CustomizePairs, which fills the _items that
 * GetBodyType later searches.
 */
#include "idle/appearance/character_customization.h"

#include "engine/engine.h"
#include "foundation/extensions/list_extensions.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/characters/character_animator.h"

namespace game {
namespace {

bool Roll(const AppearanceRatioGroup& group) {
    constexpr int kAlways = AppearanceRatioGroup::kAlways;
    if (group.ratio == 0 || group.attributeItems.empty()) return false;
    // The draw runs from 0 to 10, so a ratio of 3 succeeds on 0, 1 and 2. A ratio of 10 would
    // still fail on a draw of 10, hence the test for kAlways.
    return group.ratio == kAlways || engine::Random::Range(0, kAlways + 1) < group.ratio;
}

}  // namespace

void CharacterCustomization::GetRandomCustomization(const AppearanceAttributeGroup& group) {
    AppearanceItems chosen;
    for (const AppearanceRatioGroup& kind : group.ratioGroups) {
        if (Roll(kind)) chosen.push_back(KelvoStudio::ListExtensions::RandomElement(kind.attributeItems));
    }
    CustomizePairs(chosen);
}

void CharacterCustomization::CustomizePairs(const AppearanceItems& items) {
    for (const AppearancePair& pair : pairs) {
        if (!pair.model) continue;
        // The pairs drive the loop: a chosen item without a pair on this model is ignored, and
        // _items keeps the order of pairs.
        if (std::ranges::find(items, pair.appearanceAttribute) == items.end()) {
            engine::Destroy(*pair.model);
            continue;
        }
        pair.model->SetActive(true);
        _items.push_back(pair.model);
    }
}

bool CharacterCustomization::GetBodyType(std::string& id) const {
    // Bodies are recognised by object name, so renaming such a part in the model breaks the
    // lookup.
    const auto body = std::ranges::find_if(
        _items, [](const auto& item) { return item && item->Name().find("body_type") != std::string::npos; });
    id = body != _items.end() ? (*body)->Name() : "";
    return body != _items.end();
}

void CharacterCustomization::ApplyAnimator(std::shared_ptr<const engine::AnimatorController> controller) {
    characterAnimator->SetAnimator(std::move(controller));
}

}  // namespace game
