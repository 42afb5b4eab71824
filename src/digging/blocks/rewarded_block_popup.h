#pragma once

#include <string>

#include "digging/blocks/mining_popup_action_state.h"
#include "engine/world/component.h"

namespace engine {
class Button;
class Camera;
class Image;
class UiRect;
}  // namespace engine

namespace game {

class Block;
class MultipleCurrencyButton;
class RewardAdButton;

/// Hangs over the wall that the player stands against, and offers to break it for a price or an ad.
class RewardedBlockPopup : public engine::Component {
public:
    /// The player declined. The flag is always false.
    inline static engine::Event<bool, engine::Ref<Block>> OnBlockPopupRewardedClosed;
    /// With the currency of the price, or "reward" for an ad.
    inline static engine::Event<MiningPopupActionState, engine::Ref<Block>, const std::string&> OnPopupAction;

    // Authored.
    engine::Ref<engine::UiRect> content;
    /// Covers the buttons while the popup is hidden or on its way out.
    engine::Ref<engine::SceneObject> hitBlocker;
    /// Blinks until the player has hit the wall a few times.
    engine::Ref<engine::Image> warning;
    engine::Ref<engine::Button> closeButton;
    /// It does the spending.
    engine::Ref<MultipleCurrencyButton> buyButton2;
    engine::Ref<RewardAdButton> rewardAdButton;

    std::string GetEventId() const;

private:
    enum class State { Hidden, Showing };

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnBlockPopupStateChanged(bool state, Block& block);
    void OnPopupNotified();
    void OnBuyButtonClick(bool success);
    void OnAdComplete(bool success);
    void CloseButtonClick();

    void Open(Block& block);
    void Show();
    void UnsubAndHide();
    void Unsubscribe();
    void KillTweens();
    void Reposition();

    engine::Ref<Block> _block;
    State _state = State::Hidden;
    engine::Ref<engine::Camera> _mainCamera;
    int _hitCount = 0;
};

}  // namespace game
