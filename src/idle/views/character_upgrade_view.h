#pragma once

#include <string>

#include "engine/world/component.h"
#include "idle/economy/cost_type.h"
#include "presentation/ui/toggles.h"

namespace engine {
class Label;
}

namespace game {

class MultipleCurrencyButton;
class UpgradeController;

/// The row of one upgrade: its level, its value now and next, and a cost button. The controller takes the payment, so
/// the button must not spend anything itself.
class CharacterUpgradeView : public engine::Component {
public:
    inline static engine::Event<> OnViewReloaded;
    engine::Event<> onActivityChanged;

    // Authored.
    engine::Ref<UpgradeController> upgradeController;
    engine::Ref<MultipleCurrencyButton> buyButton;
    /// On at the last level.
    ToggleStarterPack maxActivity;
    engine::Ref<engine::Label> valueText;
    engine::Ref<engine::Label> badgeText;
    engine::Ref<engine::Label> titleText;
    bool eventSendDisabled = false;

    void Show() { SetState(true); }
    void Hide() { SetState(false); }
    void SetState(bool state);

    /// Shows the row with its price, or hides it while its upgrade is not on offer.
    virtual void ForceLoad();
    virtual void Reload();
    void LoadData();
    void RefreshUI();

    /// The cost button's report.
    void OnBuyButtonClick(bool isCompleted);
    void Upgrade() { UpgradeWithFeedback(); }
    virtual void UpgradeWithFeedback();
    void PlayFeedbacks();
    /// A level without payment.
    void ForceUpgrade();
    virtual bool CanBuyWithCurrency();

    std::string UpgradeEventId() const;
    std::string IdWithLevel(int add);
    void SendEvent(bool success, CostType costType = CostType::Currency);

    /// For authoring: names the row and its title after the upgrade.
    void EditorInitialize();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnUpgraded() { ForceLoad(); }
    virtual void LoadBuyButtonCosts();
    virtual void SubscribeBuyButton();
    virtual void UnsubscribeBuyButton();
    virtual void SetValueText(const std::string& text);
    virtual void Unsub() {}

private:
    void OnAdPaid();
};

}  // namespace game
