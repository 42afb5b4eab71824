/*
 * Builds ready-wired effect components, which are played to reach one state and reset to return to
 * another. The tweens take their resting values from the target at the moment of the call, so a
 * target must be placed and scaled before it gets an effect. The functions near the end wrap a
 * list of such effects in a component that plays them on being enabled, on a timer or on game
 * flags. Effects are held by reference, so one built on one object can be listed on another.
 */
#include "content/templates/effects.h"

#include "content/art/sounds.h"
#include "content/flags.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/particle_system.h"
#include "foundation/timers/timer_element.h"
#include "presentation/audio/audio_source_controller.h"
#include "presentation/ui/toggleable_panel.h"

namespace content::effects {
namespace {

using engine::Ease;
using engine::Vector3;

engine::Transform& TransformOf(Node node) { return node.Object().GetTransform(); }

// Shared by the scale and position tweens. `played` and `reset` are absolute values, not offsets,
// so the callers work them out first. Both directions get the same duration and easing, and a
// caller that wants other easing overwrites it afterwards, as Pop does.
template <class Effect>
Effect& Between(Node target, Vector3 played, Vector3 reset, float seconds) {
    auto& effect = target.Add<Effect>();
    effect.target = TransformOf(target);
    effect.enabledData.vector = played;
    effect.disabledData.vector = reset;
    effect.enabledData.duration = effect.disabledData.duration = seconds;
    effect.enabledData.ease = effect.disabledData.ease = Ease::OutQuad;
    return effect;
}

}  // namespace

game::ActivityEffectNullCheck& Activate(Node owner, Objects on, Objects off) {
    auto& effect = owner.Add<game::ActivityEffectNullCheck>();
    effect.objectToggle = {std::move(on), std::move(off)};
    return effect;
}

game::ScaleTweenEffect& Pop(Node target, float seconds) {
    engine::Transform& transform = TransformOf(target);
    // The scale has to be read before it is set to zero below. A target at scale 2 springs from 0
    // to 2. For the same reason a Grow on this target must be made before the Pop, as afterwards
    // it would read zero and multiply that.
    auto& effect = Between<game::ScaleTweenEffect>(target, transform.LocalScale(), engine::kZero, seconds);
    effect.enabledData.ease = Ease::OutBack;
    effect.disabledData.ease = Ease::InBack;
    transform.SetLocalScale(engine::kZero);
    return effect;
}

game::ScaleTweenEffect& Grow(Node target, float factor, float seconds) {
    const Vector3 scale = TransformOf(target).LocalScale();
    // With a scale of 2 and a factor of 1.5 it goes to 3 and returns to 2. Both ends are fixed
    // now, so a later change of the target's scale does not shift them.
    return Between<game::ScaleTweenEffect>(target, scale * factor, scale, seconds);
}

game::PositionTweenEffect& Move(Node target, Vector3 offset, float seconds) {
    const Vector3 rest = TransformOf(target).LocalPosition();
    return Between<game::PositionTweenEffect>(target, rest + offset, rest, seconds);
}

game::PunchEffect& Punch(Node target, float punch, float seconds) {
    auto& effect = target.Add<game::PunchEffect>();
    effect.target = TransformOf(target);
    effect.punch = punch;
    effect.duration = seconds;
    return effect;
}

game::ShakeEffect& Shake(Node target, float strength, float seconds) {
    constexpr float kVibrato = 25, kRandomness = 90;
    auto& effect = target.Add<game::ShakeEffect>();
    effect.enabledData.duration = seconds;
    // The vector is no direction here: it carries the strength, the vibrato and the randomness in
    // x, y and z.
    effect.enabledData.vector = {strength, kVibrato, kRandomness};
    return effect;
}

game::CanvasGroupEffect& Fade(Node target, float seconds) {
    auto& effect = target.Add<game::CanvasGroupEffect>();
    effect.canvasGroup = target.Add<engine::CanvasGroup>();
    // The reset needs the group assigned above. It runs before the fade's settings are filled in,
    // so `seconds` has no part in the starting state.
    effect.ResetEffect();
    effect.animated = true;
    effect.duration = seconds;
    return effect;
}

game::ToggleablePanelEffect& ShowPanel(game::ToggleablePanel& panel) {
    auto& effect = Node(panel).Add<game::ToggleablePanelEffect>();
    effect.panel = panel;
    return effect;
}

game::VirtualCameraActivityEffect& TakeView(engine::VirtualCamera& camera, int priority) {
    auto& effect = Node(camera).Add<game::VirtualCameraActivityEffect>();
    effect.cam = camera;
    effect.activePriority = priority;
    // Comes last, because the reset works on the camera set above. Without it the camera would
    // keep whatever priority it was built with until the first reset.
    effect.ResetEffect();
    return effect;
}

game::SoundEffect& Sound(Node owner, std::string id) {
    SoundClip(id);  // A misspelt id fails here, and not silently in play.
    auto& effect = owner.Add<game::SoundEffect>();
    effect.id = std::move(id);
    return effect;
}

game::RandomSoundEffect& AnySound(Node owner, std::vector<std::string> ids) {
    auto& effect = owner.Add<game::RandomSoundEffect>();
    effect.ids = std::move(ids);
    return effect;
}

game::AudioSource3DSoundEffect& SoundLoop(Node owner, std::string_view id, float reach) {
    auto& controller = owner.Add<game::AudioSourceController>();
    controller.audioSource = owner.Add<engine::AudioSource>();
    controller.audioSource->playOnEnable = true;  // The controller starts it only once, and deactivating stops it.
    controller.audioClip = SoundClip(id);
    controller.maxDistance = reach;

    auto& effect = owner.Add<game::AudioSource3DSoundEffect>();
    // The effect drives the controller, and the controller drives the source, so all three go on
    // the owner and the sound comes from there.
    effect.audioSourceController = controller;
    return effect;
}

game::ParticleEffect& Particles(engine::ParticleSystem& system) {
    // Goes on the system's own object, which is why this takes no owner.
    auto& effect = Node(system).Add<game::ParticleEffect>();
    effect.particle = system;
    effect.stop = true;
    return effect;
}

game::ParticleSpawnerEffect& Burst(Node owner, std::string id, Vector3 offset) {
    auto& effect = owner.Add<game::ParticleSpawnerEffect>();
    effect.id = std::move(id);
    effect.offset = offset;
    return effect;
}

game::EffectAutoPlayer& OnEnable(Node owner, List effects) {
    auto& player = owner.Add<game::EffectAutoPlayer>();
    player.container.effects = std::move(effects);
    return player;
}

game::EffectAutoPlayer& WhileActive(Node owner, List effects) {
    auto& player = OnEnable(owner, std::move(effects));
    player.playDisable = true;
    return player;
}

game::EffectAutoPlayerTimer& Every(Node owner, float seconds, List effects) {
    auto& timer = owner.Add<game::TimerElement>();
    // The timer starts switched off and is handed to the player below, so it does not run on its
    // own account.
    timer.SetEnabled(false);

    auto& player = owner.Add<game::EffectAutoPlayerTimer>();
    player.timer = timer;
    player.tickDuration = seconds;
    player.container.effects = std::move(effects);
    return player;
}

game::StateActivitySetter& While(Node owner, std::vector<game::GameStateData> conditions, List effects) {
    // The listener watches the flags and the setter plays or resets the effects by it. Both sit on
    // the owner.
    game::GameStateListener& listener = flags::AddListener(owner.Object(), std::move(conditions));
    auto& setter = owner.Add<game::StateActivitySetter>();
    setter.gameStateListener = listener;
    setter.effectsContainer.effects = std::move(effects);
    return setter;
}

game::EffectAutoPlayerTimer& Pulse(Node target, float seconds) {
    // A beat lasts 0.5 seconds, so at the default interval of 1.2 the target rests for 0.7 between
    // beats. An interval below 0.5 would start a beat before the last one had ended.
    return Every(target, seconds, {Punch(target, 0.1f, 0.5f)});
}

}  // namespace content::effects
