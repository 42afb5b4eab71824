#pragma once

#include "engine/world/component.h"

namespace game {

class IAPShopProduct;
class IdHolder;

/// Equips one tool.
class ToolSelectHelper : public engine::Component {
public:
    // Authored.
    /// The tool's id.
    engine::Ref<IdHolder> idHolder;

    void SelectTool();
};

/// Equips a paid tool when its product is granted, once in the component's life.
class IAPToolHelper : public engine::Component {
public:
    // Authored.
    engine::Ref<IAPShopProduct> product;
    engine::Ref<ToolSelectHelper> toolSelectHelper;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchased();

    bool _isClaimed = false;
};

}  // namespace game
