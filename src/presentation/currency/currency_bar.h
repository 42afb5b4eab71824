#pragma once

#include "engine/world/component.h"
#include "foundation/scenes/scene_type.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class Currency;
class FillBarController;

/// Shows how much the player has of one currency, and punches its icon when that changes.
class CurrencyBar : public engine::Component {
public:
    // Authored.
    engine::Ref<Currency> currency;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Image> icon;

    void UpdateCurrencyAmount(int amount, bool animate);
    /// Dropped while an earlier punch runs.
    void AnimatePunch(bool up);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnSceneStart(SceneType sceneType);
    virtual void SetText(int amount);

    int Total() const;

private:
    void OnCurrencyChanged(engine::Ref<Currency> changed);

    bool _animateScaleLock = false;
};

/// The capsules of the daily training, counted against all that it pays. Every training starts from none.
class CapsuleCurrencyBar : public CurrencyBar {
public:
    // Authored.
    engine::Ref<FillBarController> fillBar;

    void UpdateCurrencies() { SetText(Total()); }
    void ResetCurrency();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneStart(SceneType sceneType) override;
    void SetText(int amount) override;
};

}  // namespace game
