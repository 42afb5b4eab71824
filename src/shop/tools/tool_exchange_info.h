#pragma once

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class IAPMineToolPanel;

/// How a paid tool's card offers its upgraded version in the exchange popup.
struct ToolExchangeInfo {
    /// The tool has an upgraded counterpart.
    bool exchangeable = false;
    /// The damage label whose text the popup copies.
    engine::Ref<engine::Label> damageTextFake;
    /// The card of the upgraded tool.
    engine::Ref<IAPMineToolPanel> upgradedPanel;
    /// The card whose price the popup shows as the full price.
    engine::Ref<IAPMineToolPanel> expensivePanel;
    /// The tool's picture, which the popup copies.
    engine::Ref<engine::Image> image;
    // How the picture lies in the popup.
    engine::Vector3 localPosition = engine::kZero;
    float scaleMultiplier = 1;
    /// Degrees about z.
    float zRotation = 0;

    /// Only once the second prison is open.
    bool Exchangeable() const;
};

}  // namespace game
