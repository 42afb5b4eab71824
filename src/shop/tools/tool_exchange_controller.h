#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
}  // namespace engine

namespace OrbiskSDK {
struct IAPProduct;
}

namespace game {

class CanvasGroupEffect;
class IAPMineToolPanel;
class ToggleablePanel;

/// One side of the exchange popup: a tool's picture and damage.
class ToolExchangeContainer : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Label> damageText;

    void LoadData(engine::Ref<IAPMineToolPanel> card);
    /// Shows the card's tool again. Before the popup has first shown a card there is none to reload.
    void Reload();
    engine::Ref<IAPMineToolPanel> Card() const { return _card; }

private:
    engine::Ref<IAPMineToolPanel> _card;
};

/// Compares a paid tool with its upgraded version, whose price is shown against the full one. Any grant from the store
/// closes it.
class ToolExchangeController : public engine::Component {
public:
    // Authored.
    engine::Ref<ToggleablePanel> panel;
    engine::Ref<ToolExchangeContainer> baseContainer;
    engine::Ref<ToolExchangeContainer> upgradedContainer;
    engine::Ref<engine::Label> expensiveText;
    engine::Ref<engine::Label> cheapText;
    std::vector<engine::Ref<engine::Button>> exitButtons;
    /// Put away while the popup is up.
    engine::Ref<CanvasGroupEffect> canvasGroupEffect;

    void LoadData(engine::Ref<IAPMineToolPanel> card);
    void SetPanel(bool state);
    void OnExchangeFound(IAPMineToolPanel& card) { LoadData(card); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPurchaseSuccess(const OrbiskSDK::IAPProduct& product);
    void OnExit() { SetPanel(false); }
};

}  // namespace game
