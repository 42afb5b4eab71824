#pragma once

#include <memory>
#include <vector>

#include "engine/world/component.h"
#include "platform/device/haptics.h"

namespace engine {
class AudioSource;
}

namespace game {

/// One step of a feedback player.
struct Feedback {
    virtual ~Feedback() = default;
    virtual void Play() = 0;

    bool active = true;
};

struct HapticPresetFeedback : Feedback {
    void Play() override { platform::Haptics::Get().PlayPreset(preset); }

    platform::HapticPreset preset = platform::HapticPreset::Selection;
};

struct AudioSourceFeedback : Feedback {
    void Play() override;

    engine::Ref<engine::AudioSource> source;
};

/// Plays its active feedbacks together. It knows nothing of the player's settings: see FeedbackPlayerExtensions.
class FeedbackPlayer : public engine::Component {
public:
    // Authored.
    std::vector<std::unique_ptr<Feedback>> feedbacks;

    void PlayFeedbacks();
};

/// A feedback that lives on a scene object.
template <class Kind>
class FeedbackComponent : public engine::Component, public Kind {};

/// A feedback player whose feedbacks are components.
class ComponentFeedbackPlayer : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<Feedback>> feedbacks;

    void PlayFeedbacks();
};

/// These switch a player's haptic and audio feedbacks by the settings and play it. With haptics off nothing of it
/// plays.
namespace FeedbackPlayerExtensions {

void PlayEnabledFeedbacks(FeedbackPlayer& player);
void PlayFeedbacksHapticEnabled(ComponentFeedbackPlayer& player);

}  // namespace FeedbackPlayerExtensions
}  // namespace game
