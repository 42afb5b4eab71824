#pragma once

#include <optional>

#include "idle/storages/output_storage.h"

namespace engine {
class Camera;
class UiRect;
}  // namespace engine

namespace game {

/// A pile of money. It hands no item to a stack: collecting from it sends its whole worth to the money bar.
class CurrencyStorage : public OutputStorage {
public:
    // Authored.
    engine::Ref<engine::Template> currencyResourceItem;
    bool launchWithParticle = false;
    engine::Ref<engine::ParticleSystem> particleSystem;
    /// The pooled icon that flies to the bar.
    engine::Ref<engine::Template> moneyUI;
    /// A new player's money: the pile lacks as many coins as the player has.
    bool isFirstMoney = false;
    float spriteMoveDuration = 0.5f;
    float spriteScaleSize = 2.7729f;
    float spriteEndScale = 2;
    float vanishDuration = 0.4f;
    bool rotateUI = false;
    engine::Vector3 rotateVec{0.0f};
    float collectDuration = 0.5f;
    int eachCurrencyValue = 5;
    bool useCustomValue = false;

    int TotalMoneyInside() const { return _totalMoneyInside; }
    void AddCurrency(engine::Transform& from, int amount);
    void AddMoneyInside(ResourceItem& item);

    /// Starts the pay-out, and always answers none.
    engine::Ref<ResourceItem> TakeLastItem(engine::Transform* newParent = nullptr, float jumpPower = 1,
                                           float duration = 0.2f) override;
    engine::Routine StartCollecting();
    /// A coin that no longer exists is paid all the same.
    void DisappearMoney(engine::Ref<ResourceItem> coin, int worth);
    /// With `earn`, each icon credits `money` as it arrives.
    engine::Routine SendMoneyToUI(engine::Ref<engine::Transform> from, int count, int money, std::optional<float> delay,
                                  bool earn);
    /// A rectangle on the main canvas, placed over the transform until the next call.
    engine::UiRect& CalculateUIMoneyTransform(const engine::Transform& worldTransform);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RemoveNewestCoins(int count);
    void FindReferences();
    int WorthOf(ResourceItem& coin) const;
    void PlayBurst(int count);
    void FlyIcon(const engine::Transform& from, int money, bool earn);

    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::UiRect> _canvasRectTransform;
    engine::Ref<engine::UiRect> _sampleRectTrans;
    engine::Ref<engine::Transform> _coinText;
    int _totalMoneyInside = 0;
};

}  // namespace game
