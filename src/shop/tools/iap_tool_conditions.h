#pragma once

#include "engine/core/ref.h"
#include "foundation/scenes/scene_type.h"
#include "foundation/states/state_condition.h"

namespace game {

class IAPProductItem;

/// Passes by whether its products have been granted: all of them, or any, and granted or not by `targetState`.
class ProductsPurchasedCondition : public MultiItemCondition<engine::Ref<IAPProductItem>> {
public:
    // Authored.
    /// Counts only the product itself, not the packs that hold it.
    bool checkProductOnly = false;

    bool CheckCondition(const engine::Ref<IAPProductItem>& item) const override;
};

enum class MineToolProductBehaviourType { ShowAlways, LevelDependency, ProductDependency, ShowOnPurchase };

/// When a paid tool's card shows, by its product and the levels reached.
class IAPToolBaseCondition : public BaseStateCondition {
public:
    // Authored.
    MineToolProductBehaviourType type = MineToolProductBehaviourType::ShowAlways;
    bool showOnLevelOnly = false;
    SceneType targetScene = SceneType::Dig;
    engine::Ref<IAPProductItem> productItem;
    engine::Ref<ProductsPurchasedCondition> dependencyProducts;

    /// Throws std::out_of_range for a type that is not one of the four.
    bool IsSuccess() const override;

private:
    bool IsGranted() const;
    bool DependenciesSucceed() const;
};

}  // namespace game
