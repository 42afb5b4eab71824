#pragma once

#include "engine/world/component.h"
#include "prison/rooms/tween_vector_data.h"

namespace game {

class SlapFighterContainer;

/// Turns the player to the crowd and starts the celebration when his opponent falls.
class PlayerSlapCelebrateHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> rotateTarget;

    /// The slap data's celebration turn.
    static const TweenVectorData& TweenData();

    void OnFighterDestroyed(SlapFighterContainer& container);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
