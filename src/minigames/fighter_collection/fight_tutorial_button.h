#pragma once

#include "engine/world/component.h"

namespace engine {
class Button;
}

namespace game {

class BaseAnimationEffect;
class GameStateListener;

/// The HUD button that shows the way to the collection point while the fighters wait. It removes its object when
/// the event is off, so it needs an object of its own.
class FightTutorialButton : public engine::Component {
public:
    /// The player asked for the way.
    inline static engine::Event<> OnFightButtonClicked;

    // Authored.
    engine::Ref<engine::Button> button;
    /// When there is somewhere to show.
    engine::Ref<GameStateListener> activityListener;
    /// While a collection is being paid; the button then does nothing.
    engine::Ref<GameStateListener> earningListener;
    /// Shows the button.
    engine::Ref<BaseAnimationEffect> activityEffect;
    /// Marks the payment.
    engine::Ref<BaseAnimationEffect> earnActivityEffect;

private:
    void OnStart() override;
    void OnDestroy() override;

    void Refresh();
    void OnListenerUpdated(bool) { Refresh(); }
    void OnClick();

    bool _subscribed = false;
};

}  // namespace game
