/*
 * Drives one timeline as a row of scenes with a rest after each but the last. A tap, or the timer
 * when auto skip is on, leads to Continue, which resumes the timeline and plans the next rest; a
 * tap during a scene goes to CutSceneShort instead. The flags decide which of these a tap means,
 * and nothing reacts to taps before StartIntro. When the timeline stops, OnEnd reports the result
 * and leaves the scene.
 */
#include "firstplay/intro/intro_scene_controller.h"

#include "engine/animation/timeline.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/timers/timer_element.h"

namespace game {
namespace {

/// Long enough for the frame at a scene's end to be drawn.
constexpr float kSettleTime = 0.05f;

}  // namespace

void IntroSceneController::OnEnable() {
    skipButton->onClick.Add(this, &IntroSceneController::OnSkipButtonClick);
    playableDirector->onStopped.Add(this, &IntroSceneController::OnEnd);
    // The first scene plays without Continue, so the next one to play is number 1.
    ++_currentSceneIndex;
}

void IntroSceneController::OnDisable() {
    skipButton->onClick.Remove(this, &IntroSceneController::OnSkipButtonClick);
    playableDirector->onStopped.Remove(this, &IntroSceneController::OnEnd);
}

void IntroSceneController::StartIntro() {
    _isStarted = true;
    if (RemoteManager::Config().introData.AutoSkipEnabled())
        skipTimer->onTimerFinished.Add(this, &IntroSceneController::Continue);
    TryStartTimer();
    SendEvent(EventId::Show);
}

// The index names the scene to play next, so it equals the size once the last scene has begun.
// With three scenes it goes 1, 2, 3, and at 3 there is nothing left to continue to.
bool IntroSceneController::IsContinueBlocked() const {
    return _isFinished || _isSkipped || _currentSceneIndex >= introScenes.size();
}

void IntroSceneController::Continue() {
    if (IsContinueBlocked()) return;
    // A rest still planned for the scene before would pause this one in the middle.
    engine::tween::Kill(GetObject());
    _isPlaying = true;
    playableDirector->Resume();
    _currentScene = introScenes[_currentSceneIndex++];
    // The last scene plays on to the timeline's end.
    if (IsContinueBlocked()) return;
    TryStartTimer();
    engine::tween::DelayedCall(this, _currentScene.duration, [this] { RestAtSceneEnd(); }).Id(GetObject());
}

void IntroSceneController::RestAtSceneEnd() {
    _isStarted = true;
    playableDirector->Pause();
    _isPlaying = false;
    // The delayed call can come a little late, so the timeline is set back to the exact end: a
    // scene from 4 that lasts 3 seconds rests at 7, even if it had run to 7.02.
    playableDirector->Seek(_currentScene.EndTime());
}

void IntroSceneController::TrySkip() {
    if (!_isStarted || _isFinished || _isSkipped) return;
    // Not playing means resting at a scene's end, where a tap goes on at once.
    if (!_isPlaying) return Continue();
    if (_canSkip) StartRoutine(CutSceneShort());
}

engine::Routine IntroSceneController::CutSceneShort() {
    _canSkip = false;
    // The planned rest is replaced by the one below. Left alive, it could pause the next scene
    // after a quick tap.
    engine::tween::Kill(GetObject());
    playableDirector->Play();
    _isPlaying = false;
    playableDirector->Evaluate();
    playableDirector->Seek(_currentScene.EndTime());
    // The timeline has to run for a moment, so that the end of the scene is shown before the
    // pause. _canSkip stays false meanwhile, which keeps a second cut from starting.
    co_await engine::Seconds(kSettleTime);
    _canSkip = true;
    // A quick second tap, or the skip button, has set the story going again.
    if (!_isPlaying && !_isSkipped) playableDirector->Pause();
}

void IntroSceneController::OnSkipButtonClick() {
    // The button works only during a rest, and not while a scene plays.
    if (!_isStarted || _isPlaying) return;
    skipButton->SetInteractable(false);
    skipButton->onClick.Remove(this, &IntroSceneController::OnSkipButtonClick);
    _canSkip = false;
    SkipToEnd();
}

void IntroSceneController::SkipToEnd() {
    // From here on Continue and TrySkip return at once, so neither the timer nor a tap can disturb
    // the last scene. It plays from its start to the timeline's end, which calls OnEnd. The list
    // of scenes must not be empty.
    _isSkipped = true;
    playableDirector->Resume();
    playableDirector->Seek(introScenes.at(introScenes.size() - 1).startTime);
    SendEvent(EventId::Skip);
}

void IntroSceneController::OnEnd() {
    _isFinished = true;
    SceneLoader::Instance()->SetIsIntroSceneDone(true);
    // A skipped story has already sent its Skip event, so each run ends with one of the two and
    // not both.
    if (!_isSkipped) SendEvent(EventId::Complete);
    SceneLoader::Instance()->StartTransition();
}

void IntroSceneController::TryStartTimer() {
    const IntroData& data = RemoteManager::Config().introData;
    if (data.AutoSkipEnabled()) skipTimer->StartTimer(data.autoSkipDuration);
}

void IntroSceneController::SendEvent(std::string_view ending) {
    AnalyticsManager::Instance()->SendEvent(EventId::Block(), EventId::Story, EventId::Tutorial, EventId::Other, ending,
                                            true);
}

}  // namespace game
