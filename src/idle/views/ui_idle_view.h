#pragma once

#include <memory>
#include <string>

#include "engine/world/component.h"
#include "idle/economy/idle_persist_data.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class LockableImage;

/// The figures that a row shows.
struct IdleViewValues {
    /// Empty leaves the label as authored.
    std::string title;
    int Level = 0;
    int TotalCount = 0;
    int Price = 0;
    float Progress = 0;
    float CurrentValue = 0;
    float NextValue = 0;
    bool CanBuy = false;
    bool IsMax = false;
    bool IsAvailable = true;
    game::CostType CostType = game::CostType::Currency;
};

template <class TItem>
struct IdleViewItem : IdleViewValues {
    engine::Ref<TItem> idleItem;
};

template <class TItem, class TUpgradeType>
struct UpgradeViewItem : IdleViewItem<TItem> {
    TUpgradeType upgradeType{};
};

/// The part of UIIdleView that does not depend on the kind of item. Every widget is optional.
class UIIdleViewBase : public engine::Component {
public:
    engine::Event<UIIdleViewBase&> onRewardComplete;
    engine::Event<UIIdleViewBase&> onBuyComplete;

    // Authored.
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Image> unavailableImage;
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> valueText;
    engine::Ref<engine::Label> badgeText;
    engine::Ref<engine::Label> priceText;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<LockableImage> buyButtonImage;
    std::string analyticKey;
    std::string _skippedAnalyticKey;

    virtual void Reload();
    virtual void RefreshUI();
    void BuyButtonClick();
    /// Counts as a completed reward: whoever wires the button shows the ad.
    void RewardButtonClick();
    void OnIdleItemBuy(engine::Ref<engine::Object> bought);
    void OnRewardAdsReady() { Reload(); }
    void HandleActivityIndicator(bool /*isBusy*/) {}

protected:
    virtual void LoadData() = 0;
    virtual void OnRewardCompleted(bool success) = 0;
    virtual void OnBuyCompleted(bool success) = 0;
    virtual void SendEvent(bool success, CostType costType) = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual engine::Ref<IdleItem> ShownItem() const = 0;
    virtual const IdleViewValues& Values() const = 0;
};

/// A row that shows an item of the inventory and sells its next step.
template <class TIdle, class TView>
class UIIdleView : public UIIdleViewBase {
public:
    // Authored.
    TView item;

    const TView& ViewItem() const { return _viewItem; }

protected:
    TView _viewItem;

private:
    engine::Ref<IdleItem> ShownItem() const override { return item.idleItem; }
    const IdleViewValues& Values() const override { return _viewItem; }
};

template <class TItem, class TUpgradeType>
class UIUpgradeView : public UIIdleView<TItem, UpgradeViewItem<TItem, TUpgradeType>> {
public:
    /// The level list as it was last loaded.
    IdleLevelUpgrade upgradeData;
};

/// Shows one level list of a building. It only displays: a building sells its levels through its own popup.
class BuildingUpgradeView : public UIUpgradeView<BuildingItem, BuildingUpgradeType> {
private:
    void LoadData() override;
    void OnRewardCompleted(bool) override {}
    void OnBuyCompleted(bool) override {}
    void SendEvent(bool, CostType) override {}

    std::shared_ptr<BuildingPersistData> _data;
};

/// Hires one more of a character.
class CharacterHireView : public UIIdleView<CharacterItem, IdleViewItem<CharacterItem>> {
private:
    void LoadData() override;
    void OnRewardCompleted(bool success) override;
    void OnBuyCompleted(bool success) override;
    void SendEvent(bool, CostType) override {}

    std::shared_ptr<CharacterPersistData> _data;
};

}  // namespace game
