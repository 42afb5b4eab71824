#pragma once

#include <vector>

#include "engine/ui/pointer.h"

namespace engine {
class Button;
class Timeline;
}  // namespace engine

namespace game {

class TimerElement;

/// One stretch of the story's timeline.
struct IntroScene {
    float startTime = 0;
    float duration = 0;

    float EndTime() const { return startTime + duration; }
};

/// Steps through the story: a tap plays the next scene or cuts the running one short, and the skip button jumps to
/// the last. The first scene plays by itself; the timeline must pause at its end and call StartIntro.
class IntroSceneController : public engine::Component, public engine::PointerHandler {
public:
    // Authored.
    engine::Ref<engine::Timeline> playableDirector;
    /// Counts down to going on without a tap.
    engine::Ref<TimerElement> skipTimer;
    engine::Ref<engine::Button> skipButton;
    /// The last must end with the timeline.
    std::vector<IntroScene> introScenes;

    void StartIntro();
    void Continue();
    void TrySkip();
    void SkipToEnd();
    bool IsContinueBlocked() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const engine::PointerEvent&) override { TrySkip(); }
    void OnSkipButtonClick();
    void OnEnd();
    void TryStartTimer();
    void RestAtSceneEnd();
    engine::Routine CutSceneShort();
    static void SendEvent(std::string_view ending);

    IntroScene _currentScene;
    size_t _currentSceneIndex = 0;
    bool _isPlaying = false;
    bool _canSkip = true;
    bool _isSkipped = false;
    bool _isStarted = false;
    bool _isFinished = false;
};

}  // namespace game
