#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/animation/clip_mixer.h"
#include "engine/world/component.h"

namespace engine {

class VirtualCamera;

/// Plays a cut-scene: tracks that show, move and animate objects, cut between cameras and send signals.
/// Times are seconds from its start, and a span includes its start but not its end, unless that is the timeline's.
class Timeline final : public Component {
public:
    /// Above any priority that the game gives a camera.
    static constexpr int kShotPriority = 1000;

    /// It reached its end or Stop was called. Never raised by a pause, or by being disabled or unloaded.
    Event<> onStopped;

    // Authored.
    float duration = 1;
    bool playOnStart = false;

    /// The object is active within the spans given for it, and inactive outside them.
    Timeline& Show(SceneObject& object, float start, float end);
    /// Sets the object's local position or angles. Give each object one list of either.
    Timeline& Move(SceneObject& object, const Keys<Vector3>& positions);
    Timeline& Turn(SceneObject& object, const Keys<Vector3>& angles);
    /// Shows a clip on the object and those below it, fading over its animator at both ends. Clip events are not sent.
    Timeline& Animate(SceneObject& object, ClipPtr clip, float start, float end, float fadeSeconds = 0.15f,
                      float speed = 1);
    /// The camera is live within the span, and gets its own priority back after it.
    Timeline& Shot(VirtualCamera& camera, float start, float end);
    /// Called when playing reaches the time, but not when a seek jumps over it. It may pause, seek or stop.
    Timeline& Signal(float time, std::function<void()> call);

    /// Starts, or goes on from where it was paused or sought to.
    void Play();
    void Pause();
    /// Goes on after a pause, and does nothing otherwise.
    void Resume();
    /// Ends a timeline that is playing or paused, and rewinds it. Objects stay as they are.
    void Stop();

    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    float CurrentTime() const { return _time; }
    /// Shows in the next frame, or at once with Evaluate.
    void Seek(float time);
    /// Sets everything as it is at the current time.
    void Evaluate();

    /// The engine calls it in every frame, after the animators.
    void Advance(float seconds);

private:
    enum class State { Stopped, Playing, Paused };

    struct Span {
        float start;
        float end;
    };

    struct TimedClip {
        ClipPtr clip;
        Span span;
        float fadeSeconds;
        float speed;
    };

    /// All that the timeline does to one object.
    struct Actor {
        Ref<SceneObject> object;
        std::vector<Span> shown;
        /// Tracks on the timeline's own clock.
        AnimationClip movement{"Movement", 1};
        std::vector<TimedClip> clips;
        ClipMixer mixer;
    };

    struct CameraTrack {
        Ref<VirtualCamera> camera;
        std::vector<Span> shots;
        std::optional<int> ownPriority;
    };

    struct TimedSignal {
        float time;
        std::function<void()> call;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Actor& ActorFor(SceneObject& object);
    bool IsWithin(const std::vector<Span>& spans) const;
    void Pose(Actor& actor);
    static void SetLive(CameraTrack& track, bool isLive);
    void Rewind();
    bool HasSignalDue(float time) const;
    /// Answers whether playing goes on undisturbed.
    bool SendSignalsUpTo(float time);

    std::vector<Actor> _actors;
    std::vector<CameraTrack> _cameras;
    std::vector<TimedSignal> _signals;
    std::size_t _nextSignal = 0;
    State _state = State::Stopped;
    float _time = 0;
    int _seeks = 0;
};

}  // namespace engine
