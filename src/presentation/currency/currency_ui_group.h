#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/world/component.h"
#include "idle/economy/cost.h"

namespace engine {
class Button;
class Image;
class Label;
struct Material;
}  // namespace engine

namespace game {

struct ButtonImagePair {
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::Material> enabled, disabled;
};

/// A button with one price, which it pays when clicked. It is grey while the player is short.
class CurrencyUIGroup : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Authored.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> valueText;
    engine::Ref<engine::Image> iconImage;
    std::shared_ptr<engine::Material> grayscaleMat;
    std::vector<ButtonImagePair> buttonImagePair;

    /// Either callback may be empty.
    void Init(const CurrencyTypeAmountPair& currencyTypeAmountPair, Callback onCurrencySpent,
              Callback onCurrencyNotSpent);
    /// An unknown currency counts as money.
    void SetPair(const CurrencyTypeAmountPair& currencyTypeAmountPair);
    void OnClick(const Callback& onCurrencySpent, const Callback& onCurrencyNotSpent);
    void SetActivity(bool state);
    void CheckActivity();
    void UnSub();

private:
    void OnDestroy() override;

    CurrencyTypeAmountPair _pair;
    engine::Ref<Currency> _currency;
};

}  // namespace game
