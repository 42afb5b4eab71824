/*
 * Runs a clock and sets objects and cameras from its reading. The authoring calls fill lists of
 * actors, cameras and signals; Advance then sends the signals that fall due, moves the time and
 * calls Evaluate, which works from the current time alone and so also serves after a seek. Signal
 * callbacks may pause, seek or stop in the middle of a step, and the state together with the seek
 * counter lets Advance notice it. Being enabled registers the timeline for updates, and being
 * disabled rewinds it.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/world/scene_object.h"
#include "engine/world/world.h"

namespace engine {

Timeline& Timeline::Show(SceneObject& object, float start, float end) {
    ActorFor(object).shown.push_back({start, end});
    return *this;
}

Timeline& Timeline::Move(SceneObject& object, const Keys<Vector3>& positions) {
    ActorFor(object).movement.Move("", positions);
    return *this;
}

Timeline& Timeline::Turn(SceneObject& object, const Keys<Vector3>& angles) {
    ActorFor(object).movement.Turn("", angles);
    return *this;
}

Timeline& Timeline::Animate(SceneObject& object, ClipPtr clip, float start, float end, float fadeSeconds, float speed) {
    ActorFor(object).clips.push_back({std::move(clip), {start, end}, fadeSeconds, speed});
    return *this;
}

Timeline& Timeline::Shot(VirtualCamera& camera, float start, float end) {
    auto track = std::ranges::find(_cameras, &camera, [](const CameraTrack& known) { return known.camera.Get(); });
    // All shots of a camera share one track, so that its own priority is saved once. With a track
    // for each shot, one could save kShotPriority as the camera's own.
    if (track == _cameras.end()) track = _cameras.insert(track, {camera});
    track->shots.push_back({start, end});
    return *this;
}

Timeline& Timeline::Signal(float time, std::function<void()> call) {
    // Keeps the list sorted for the search in Seek, and signals of equal time in the order they
    // were added.
    _signals.insert(std::ranges::upper_bound(_signals, time, {}, &TimedSignal::time), {time, std::move(call)});
    return *this;
}

void Timeline::Play() { _state = State::Playing; }

void Timeline::Pause() {
    if (IsPlaying()) _state = State::Paused;
}

void Timeline::Resume() {
    if (IsPaused()) Play();
}

void Timeline::Stop() {
    if (_state == State::Stopped) return;
    // Rewinds before raising the event, so a handler finds the timeline stopped at 0 and can play
    // it again.
    Rewind();
    onStopped.Raise();
}

void Timeline::Seek(float time) {
    time = Clamp(time, 0.0f, duration);
    // Seeking to where it already stands must not send the signal that stopped it there a second time.
    if (time == _time) return;
    _time = time;
    // A signal exactly at the new time is still to come: with signals at 1, 2 and 3, seeking to 2
    // makes the one at 2 next.
    _nextSignal =
        static_cast<std::size_t>(std::ranges::lower_bound(_signals, time, {}, &TimedSignal::time) - _signals.begin());
    ++_seeks;
}

void Timeline::Evaluate() {
    for (Actor& actor : _actors) {
        if (actor.object) Pose(actor);
    }
    for (CameraTrack& track : _cameras) SetLive(track, IsWithin(track.shots));
}

void Timeline::Advance(float seconds) {
    if (IsPlaying()) {
        const float next = std::min(_time + seconds, duration);
        // If a callback interferes, the time stays where that left it: a pause by a signal at 1.2,
        // in a step from 1.0 to 1.3, holds at 1.2.
        if (SendSignalsUpTo(next)) _time = next;
    }
    // A paused timeline goes on posing its objects in each frame.
    if (_state == State::Stopped) return;
    Evaluate();
    // The last pose is shown before the stop. Signals at the very end can still be due if a
    // callback sought there, and they are sent in the next frame first.
    if (IsPlaying() && _time >= duration && !HasSignalDue(duration)) Stop();
}

void Timeline::OnEnable() { World::Get<AnimationSystem>().timelines.Add(*this); }

void Timeline::OnStart() {
    if (playOnStart) Play();
}

void Timeline::OnDisable() {
    World::Get<AnimationSystem>().timelines.Remove(*this);
    Rewind();
}

Timeline::Actor& Timeline::ActorFor(SceneObject& object) {
    const auto actor = std::ranges::find(_actors, &object, [](const Actor& known) { return known.object.Get(); });
    // The reference holds only until another actor is added, as the vector may then move its
    // elements.
    return actor != _actors.end() ? *actor : _actors.emplace_back(Actor{object});
}

bool Timeline::IsWithin(const std::vector<Span>& spans) const {
    return std::ranges::any_of(
        spans, [this](Span span) { return _time >= span.start && (_time < span.end || span.end >= duration); });
}

void Timeline::Pose(Actor& actor) {
    SceneObject& object = *actor.object;
    if (!actor.shown.empty()) object.SetActive(IsWithin(actor.shown));

    const Ref<Animator> animator = object.GetComponent<Animator>();
    // A running animator supplies the pose to fade over. Without one, the current pose would be
    // the mixer's own last result, and a fade would blend with itself frame after frame.
    const auto ground =
        animator && animator->IsActiveAndEnabled() ? ClipMixer::Ground::CurrentPose : ClipMixer::Ground::RestPose;
    for (const auto& [clip, span, fadeSeconds, speed] : actor.clips) {
        // It fades out after its end, under whichever clip fades in there.
        const float elapsed = _time - span.start;
        if (elapsed < 0 || (_time >= span.end + fadeSeconds && span.end < duration)) continue;
        // A clip that starts with the timeline has nothing to fade from and shows fully at once.
        // With fades of 0.5, a clip that ends at 2 and one that starts there both weigh 0.5 at
        // 2.25.
        const float fadeIn = span.start > 0 && fadeSeconds > 0 ? Clamp01(elapsed / fadeSeconds) : 1;
        const float fadeOut = 1 - InverseLerp(span.end, span.end + fadeSeconds, _time);
        actor.mixer.Add(object, *clip, clip->TimeAt(elapsed * speed / clip->Length()), std::min(fadeIn, fadeOut));
    }
    actor.mixer.EndLayer(ground);
    // Movement is a layer of its own at full weight, so it replaces what the clips say about the
    // same property.
    actor.mixer.Add(object, actor.movement, _time, 1);
    actor.mixer.EndLayer();
    actor.mixer.Apply(ground);
}

void Timeline::SetLive(CameraTrack& track, bool isLive) {
    // A saved priority doubles as the mark of being live. Returning when nothing changes keeps
    // kShotPriority from being saved over the camera's own.
    if (!track.camera || isLive == track.ownPriority.has_value()) return;
    if (isLive) {
        track.ownPriority = track.camera->Priority();
        track.camera->SetPriority(kShotPriority);
    } else {
        track.camera->SetPriority(*track.ownPriority);
        track.ownPriority.reset();
    }
}

void Timeline::Rewind() {
    _state = State::Stopped;
    _time = 0;
    _nextSignal = 0;
    // Lets SendSignalsUpTo notice a callback that stops and plays again, which leaves the state at
    // Playing.
    ++_seeks;
    for (CameraTrack& track : _cameras) SetLive(track, false);
}

bool Timeline::HasSignalDue(float time) const {
    return _nextSignal < _signals.size() && _signals[_nextSignal].time <= time;
}

bool Timeline::SendSignalsUpTo(float time) {
    const int seeks = _seeks;
    while (HasSignalDue(time)) {
        // Copied, and counted as sent, before the call, because the callback may add signals and
        // so move the list, or seek and so set the next one.
        const TimedSignal signal = _signals[_nextSignal++];
        _time = signal.time;
        Guarded(this, signal.call);
        if (!IsPlaying() || _seeks != seeks) return false;
    }
    return true;
}

}  // namespace engine
