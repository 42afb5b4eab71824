#pragma once

#include <vector>

#include "engine/world/component.h"
#include "idle/economy/cost.h"

namespace game {

class CurrencyPanel;
class ImageFadeEffect;

/// Works out what the player is short of and opens the first panel that sells it, over a dark backdrop.
class CurrencyPanelController : public engine::Component {
public:
    // Authored.
    /// In order of priority.
    std::vector<engine::Ref<CurrencyPanel>> panels;
    engine::Ref<ImageFadeEffect> fadeEffect;

    /// Once, before any panel is opened.
    void Init();
    /// Answers whether a panel opened. Costs that the player can pay are left out.
    bool OpenPanelByCurrencies(const std::vector<CurrencyCost>& costs);
    bool OpenPanelByCurrency(const CurrencyCost& cost) { return OpenPanelByCurrencies({cost}); }
    /// Opens the first panel that sells one of these missing amounts.
    bool ShowRelatedPanel(const std::vector<CurrencyCost>& missing);
    /// Whether any of its panels wants to be seen.
    bool IsAnyPanelShowing() const;

private:
    void OnDestroy() override;
    void OnPanelStateChange();
    void HideBackdrop();

    bool _isInitialized = false;
};

}  // namespace game
