/*
 * Plays those feedbacks of a player whose active flag is set. The extension calls first bring the
 * flags in line with the player's settings, and the templates let both player classes share that
 * code.
 */
#include "presentation/audio/feedback_player.h"

#include "engine/audio/audio_source.h"
#include "foundation/saving/persist_manager.h"

namespace game {
namespace {

template <class Feedbacks>
void PlayActive(const Feedbacks& feedbacks) {
    for (const auto& feedback : feedbacks) {
        if (feedback->active) feedback->Play();
    }
}

template <class Player>
void PlayBySettings(Player& player) {
    const PersistManager& settings = *PersistManager::Instance();
    if (!settings.HapticsEnabled()) return;

    for (const auto& each : player.feedbacks) {
        Feedback& feedback = *each;
        // A failed cast gives null, so other kinds keep their flag. The flags stay changed
        // afterwards and also decide what a later plain PlayFeedbacks plays.
        if (dynamic_cast<HapticPresetFeedback*>(&feedback)) feedback.active = true;
        if (dynamic_cast<AudioSourceFeedback*>(&feedback)) feedback.active = settings.SoundsEnabled();
    }
    player.PlayFeedbacks();
}

}  // namespace

void AudioSourceFeedback::Play() { source->Play(); }

void FeedbackPlayer::PlayFeedbacks() { PlayActive(feedbacks); }
void ComponentFeedbackPlayer::PlayFeedbacks() { PlayActive(feedbacks); }

void FeedbackPlayerExtensions::PlayEnabledFeedbacks(FeedbackPlayer& player) { PlayBySettings(player); }
void FeedbackPlayerExtensions::PlayFeedbacksHapticEnabled(ComponentFeedbackPlayer& player) { PlayBySettings(player); }

}  // namespace game
