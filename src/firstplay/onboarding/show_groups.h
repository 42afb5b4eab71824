#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {
class Transform;
}

namespace game {

/// Shared, so that a show made from another calls the same listeners, also those added later.
using CallbackList = std::shared_ptr<engine::Event<>>;

/// One target of a show.
struct OnboardingShowData {
    engine::Ref<engine::Transform> target;
    /// How long the camera rests once it has arrived.
    float duration = 0;
    /// The show then pauses until it is resumed by its id.
    bool waitForEvent = false;
    CallbackList onTargetShowed = std::make_shared<engine::Event<>>();
};

using CameraShowData = OnboardingShowData;
using IdleShowData = OnboardingShowData;

struct OnboardingShowGroup {
    std::string id;
    /// Every target rests showDuration, not its own.
    bool sameShowDuration = false;
    float showDuration = 0;
    CallbackList onShowCompleted = std::make_shared<engine::Event<>>();
    /// Locks the player's input while the show plays.
    bool disableJoystick = false;
    std::vector<OnboardingShowData> showData;
};

/// A flight of the camera from target to target.
struct CameraShowGroup : OnboardingShowGroup {};

/// Arrows, and a flight if it has targets, each of which rests showDuration. An arrow without a target is hidden.
struct IdleShowGroup : OnboardingShowGroup {
    engine::Ref<engine::Transform> playerArrow;
    engine::Ref<engine::Transform> showArrow;
    engine::Ref<engine::Transform> worldArrow;

    void StartOnboarding() const;
    /// Dropped while the camera is showing something.
    void TryStartOnboarding() const;
};

}  // namespace game
