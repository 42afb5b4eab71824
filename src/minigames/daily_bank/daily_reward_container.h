#pragma once

#include <string_view>

#include "engine/world/component.h"
#include "foundation/ids/id_toggle_controller.h"
#include "presentation/effects/effects_container.h"

namespace engine {
class Button;
class Label;
class UiRect;
}  // namespace engine

namespace game {

/// One day card of the money bank. It shows one of the looks "completed", "ready", "available" and "locked"; the
/// look "claimed" is laid over the ready one while its money flies.
class DailyRewardContainer : public engine::Component {
public:
    static constexpr std::string_view Completed = "completed";
    static constexpr std::string_view Ready = "ready";
    static constexpr std::string_view Available = "available";
    static constexpr std::string_view Locked = "locked";
    static constexpr std::string_view Claimed = "claimed";
    /// Seconds of a card's move.
    static constexpr float ShiftDuration = 0.5f;

    engine::Event<engine::Ref<DailyRewardContainer>> onClaimButtonClicked;

    // Authored.
    /// Shown with the ready look only.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> valueText;
    engine::Ref<engine::Label> descriptionText;
    /// Where the card's money sets off.
    engine::Ref<engine::Transform> icon;
    /// Seen while the card stands in the row; switched off as it slides away.
    EffectsContainer canvasFade;
    /// Points on to the next card.
    engine::Ref<engine::SceneObject> arrowObject;
    engine::Ref<engine::SceneObject> lockedActivity;
    IdStarterToggleController toggle;
    EffectsContainer showEffect, hideEffect, completeEffect, showDelayedEffect;

    int Value() const { return _value; }
    /// The day's number from 1, and its money.
    void SetData(int day, int value);
    /// A placeholder past the last day: never claimable.
    void SetLocked();
    /// Shows the look and hides the others; `hideAll` false lays it over them.
    void SetState(std::string_view stateId, bool hideAll = true);
    const std::string& State() const { return _state; }
    engine::Vector3 EarnPoint() const;

    void SetEffect(bool state) { canvasFade.SetActivity(state); }
    /// The card fades in again, then calls back.
    void ImageFade(std::function<void()> onEnd);
    void ShiftTo(engine::Vector2 position);
    void ShiftXTo(float dx);
    /// Puts a move that is under way at its end.
    void FinishShift();
    engine::Vector2 Position() const;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnButtonClicked();
    engine::Routine FadeIn(std::function<void()> onEnd);

    engine::UiRect& Rect() const;

    int _value = 0;
    std::string _state;
};

/// Marks the row that holds the bank's cards.
class RewardContainerHandler : public engine::Component {};

}  // namespace game
