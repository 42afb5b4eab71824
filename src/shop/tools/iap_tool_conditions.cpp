/*
 * Decides from granted products and unlocked levels whether a paid tool's condition passes.
 */
#include "shop/tools/iap_tool_conditions.h"

#include <stdexcept>

#include "foundation/levels/level_extensions.h"
#include "shop/products/iap_product_item.h"

namespace game {

bool ProductsPurchasedCondition::CheckCondition(const engine::Ref<IAPProductItem>& item) const {
    if (!item) return false;
    return checkProductOnly ? item->IsPurchased() : item->ContainsPurchased();
}

bool IAPToolBaseCondition::IsGranted() const { return productItem && productItem->ContainsPurchased(); }

// With no dependency condition set the successor counts as not obtained, so an owner's card stays.
bool IAPToolBaseCondition::DependenciesSucceed() const { return dependencyProducts && dependencyProducts->IsSuccess(); }

bool IAPToolBaseCondition::IsSuccess() const {
    using enum MineToolProductBehaviourType;
    switch (type) {
        case ShowAlways: return true;
        case LevelDependency:
            // With `showOnLevelOnly` the level alone decides, and ownership is not looked at.
            if (showOnLevelOnly) return LevelExtensions::IsUnlocked(targetScene);
            // An owner keeps the tool until its successor is his; anyone else may buy it only before that level.
            return IsGranted() ? !DependenciesSucceed() : !LevelExtensions::IsUnlocked(targetScene);
        case ProductDependency:
            // An owner passes at once. Anyone else passes from the unlocking of `targetScene`
            // until the dependencies succeed: level locked fails, level unlocked passes, successor
            // granted fails again.
            return IsGranted() || (LevelExtensions::IsUnlocked(targetScene) && !DependenciesSucceed());
        case ShowOnPurchase: return IsGranted();
    }
    throw std::out_of_range("An IAPToolBaseCondition has a type that is none of the four.");
}

}  // namespace game
