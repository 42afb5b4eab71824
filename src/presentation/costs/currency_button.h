#pragma once

#include <functional>
#include <vector>

#include "engine/world/component.h"
#include "idle/economy/cost.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class LockableImage;

/// A button with one authored cost, which is locked if the player is short when it appears.
class CurrencyButton : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Button> button;
    std::vector<engine::Ref<LockableImage>> lockableImages;
    engine::Ref<engine::Label> valueText;
    engine::Ref<engine::Image> iconImage;
    CurrencyCost currencyCost;

    void SetActivity(bool state);
    void SetInteractable(bool state);
    /// For a scene to bind. It pays without checking.
    void OnClick(const std::function<void()>& onCurrencySpent);
    void UnSub();

private:
    void OnEnable() override;
    void OnDestroy() override { UnSub(); }
};

}  // namespace game
